/*
 * Turns the drops' layer into one tinted picture. DrawOverlay aligns the liquid camera through
 * FollowMainCamera, borrows a target, renders into it, lays it over the play area and returns it.
 * SetMaterialColor writes the shared material that the composite reads, so a new tint shows at the
 * next overlay.
 */
#include "game/mechanisms/liquid_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material_library.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(LiquidManager);

void LiquidManager::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("_material", _material);
  v.Field("_liquidCamera", _liquidCamera);
}

void LiquidManager::SetMaterialColor(const engine::Color& color) {
  engine::MaterialLibrary::Shared(_material).color = color;
}

void LiquidManager::FollowMainCamera(engine::Camera& liquid) const {
  const engine::Camera* main = engine::Camera::main();
  // With no main camera, or when the liquid camera is itself the main one, it keeps its own
  // position and size.
  if (!main || main == &liquid) return;
  liquid.transform()->SetPosition(main->transform()->position());
  liquid.orthographicSize = main->orthographicSize;
}

void LiquidManager::DrawOverlay(engine::RenderContext&) {
  engine::Camera* liquid = _liquidCamera;
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!liquid || !render) return;
  FollowMainCamera(*liquid);
  const glm::ivec2 size = render->device().OutputSize();
  engine::RenderTargetPool& pool = render->targets();
  const engine::TextureInfo target = pool.GetTemporary(size.x, size.y);
  // Id 0 means no target was obtained, so there is nothing to draw into or release.
  if (target.id == 0) return;
  render->RenderCameraInto(*liquid, target.id);
  render->DrawTargetOverPlayArea(target.id, engine::MaterialLibrary::Shared(_material).color);
  pool.ReleaseTemporary(target.id);
}

}  // namespace game
