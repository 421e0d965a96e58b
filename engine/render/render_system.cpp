#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/screen_overlay.h"
#include "engine/render/sorting_layers.h"

namespace engine {
namespace {
// The bars around the play area are the background colour, darkened.
constexpr float kLetterboxShade = 0.82f;

}  // namespace

WorldToDraw WorldToDraw::Of(const Camera& camera) {
  const PixelRect area = Screen::playAreaTopLeft();
  const glm::vec3 eye = camera.transform()->position();
  return {{eye.x, eye.y}, {area.x + area.width * 0.5f, area.y + area.height * 0.5f}, camera.pixelsPerUnit()};
}

RenderSystem::RenderSystem(World& world, RenderDevice& device, const std::filesystem::path& contentDir)
    : world_(world),
      device_(device),
      sprites_(device, contentDir / "sprites"),
      fonts_(device, FontLibrary::DefaultSearchDirs(contentDir)),
      glyphs_(device) {
  SyncScreenSize();
  sprites_.SetScale(SpriteLibrary::ScaleForOutputHeight(Screen::playArea().height));
}

RenderSystem* RenderSystem::Current() {
  World* world = World::Current();
  return world ? world->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SyncScreenSize() { Screen::SetSize(device_.OutputSize()); }

void RenderSystem::BeginFrame() { SyncScreenSize(); }

void RenderSystem::Render() {
  SyncScreenSize();
  device_.SetRenderTarget(0);
  draw_.Begin(device_);
  renderers_.clear();
  overlays_.clear();
  sequence_ = 0;
  for (GameObject* root : world_.roots()) Collect(root);
  DrawBackground();
  DrawWorld();
  DrawOverlays();
  draw_.Flush();
}

void RenderSystem::Collect(GameObject* go) {
  if (!go->activeInHierarchy()) return;
  for (const auto& c : go->components()) {
    if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->enabled())
      renderers_.push_back({r, SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder, sequence_++});
    if (auto* o = dynamic_cast<ScreenOverlay*>(c.get()); o && c->IsEnabledSelf())
      overlays_.push_back({o, o->overlayOrder(), sequence_++});
  }
  for (Transform* child : go->transform()->children()) Collect(child->gameObject());
}

void RenderSystem::DrawBackground() {
  const Camera* camera = Camera::main();
  const Color background = camera ? camera->backgroundColor : Color::black();
  const PixelRect area = Screen::playAreaTopLeft();
  // Only bars need the darker colour; an output that is all play area is filled once.
  if (area.width < Screen::width() || area.height < Screen::height())
    device_.Clear({background.r * kLetterboxShade, background.g * kLetterboxShade, background.b * kLetterboxShade, 1});
  device_.FillRect(area, background);
}

void RenderSystem::DrawWorld() {
  Camera* camera = Camera::main();
  if (!camera) return;
  std::sort(renderers_.begin(), renderers_.end(), [](const SortedRenderer& a, const SortedRenderer& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  draw_.SetClip(Screen::playAreaTopLeft());
  RenderContext context{draw_, sprites_, fonts_, glyphs_, device_, WorldToDraw::Of(*camera), static_cast<float>(world_.time().unscaledTime)};
  for (const SortedRenderer& entry : renderers_) entry.renderer->Draw(context);
  draw_.SetClip(std::nullopt);
}

void RenderSystem::DrawOverlays() {
  std::sort(overlays_.begin(), overlays_.end(), [](const SortedOverlay& a, const SortedOverlay& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  WorldToDraw none;
  RenderContext context{draw_, sprites_, fonts_, glyphs_, device_, none, static_cast<float>(world_.time().unscaledTime)};
  for (const SortedOverlay& entry : overlays_) entry.overlay->DrawOverlay(context);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  std::string error;
  if (device_.SavePng(path, error)) {
    LogInfo("screenshot saved to " + path);
    return true;
  }
  LogError("cannot save the screenshot " + path + ": " + error);
  return false;
}

}  // namespace engine
