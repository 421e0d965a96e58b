/*
 * Turns a named sprite into one textured quad in the draw list. Draw looks the sprite up, sizes
 * and tiles the quad by the draw mode, mixes in the material's tint, scale and offset, then moves
 * the four corners through the object's matrix into draw space. Without a sprite name nothing is
 * drawn.
 */
#include "engine/render/sprite_renderer.h"

#include <array>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/transform.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/textured_quad.h"

namespace engine {

void SpriteRenderer::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("sprite", sprite);
  v.Field("color", colour);
  v.Field("flipX", flipX);
  v.Field("flipY", flipY);
  v.Field("drawMode", drawMode);
  v.Field("size", size);
}

glm::vec2 SpriteRenderer::TileCount(const Sprite& s) const {
  if (drawMode == SpriteDrawMode::Simple) return {1, 1};
  // A size of 3 × 1 with a sprite authored at 100 × 100, one unit square, gives 3 × 1 repeats;
  // Draw multiplies this by the material's texture scale.
  return size / s.worldSize();
}

glm::vec2 SpriteRenderer::LocalSize(RenderContext& context) const {
  const Sprite* s = context.sprites.Get(sprite);
  if (!s) return {0, 0};
  return drawMode == SpriteDrawMode::Tiled ? size : s->worldSize();
}

void SpriteRenderer::Draw(RenderContext& context) {
  const Sprite* s = context.sprites.Get(sprite);
  if (!s) return;
  const Material& m = activeMaterial();
  TexturedQuad quad;
  quad.size = LocalSize(context);
  quad.pivot = s->pivot;
  quad.tiles = TileCount(*s) * m.mainTextureScale;
  quad.offset = m.mainTextureOffset;
  quad.flipX = flipX;
  quad.flipY = flipY;
  // Multiplied as floats, so rounding to bytes happens once.
  quad.color = Rgba8::From(Color{colour.r * m.color.r, colour.g * m.color.g, colour.b * m.color.b, colour.a * m.color.a});
  const glm::mat4 localToWorld = transform()->localToWorldMatrix();
  std::array<glm::vec2, 4> corners = quad.LocalCorners();
  for (auto& c : corners) c = context.toDraw(localToWorld, c);
  quad.Append(context.draw, s->texture, corners);
}

}  // namespace engine

PARABOLA_REGISTER_COMPONENT(engine::SpriteRenderer)
