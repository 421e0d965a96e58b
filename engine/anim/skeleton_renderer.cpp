/*
 * Draws the pose held by the object's SkeletonAnimation, sending shapes to the draw list in slot
 * order. Capsules and circles become triangle fans on the white texture, sprites become textured
 * quads, and both take their colour from Tint. vertices_ and indices_ are scratch space refilled
 * for each filled shape.
 */
#include "engine/anim/skeleton_renderer.h"

#include <array>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace engine {

PARABOLA_REGISTER_COMPONENT(SkeletonRenderer)

void SkeletonRenderer::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("color", colour);
}

// Multiplies channel by channel, alpha included, before converting to Rgba8: 0.5 * 0.5 * 1 gives
// 0.25.
Rgba8 SkeletonRenderer::Tint(const Color& slot) const {
  const Color& m = activeMaterial().color;
  return Rgba8::From(
      {slot.r * colour.r * m.r, slot.g * colour.g * m.g, slot.b * colour.b * m.b, slot.a * colour.a * m.a});
}

void SkeletonRenderer::Draw(RenderContext& context) {
  auto* skeleton = GetComponent<SkeletonAnimation>();
  if (!skeleton || !skeleton->pose()) return;
  // Must come before the loop, which reads the outlines.
  skeleton->PlaceShapes();
  for (const SlotShape& shape : skeleton->pose()->shapes()) {
    if (shape.slot->shape == SlotShapeKind::Sprite) {
      DrawSprite(context, shape);
    } else {
      DrawFilled(context, shape);
    }
  }
}

void SkeletonRenderer::DrawFilled(RenderContext& context, const SlotShape& shape) {
  // The outlines are convex: a fan from the first point fills them.
  const Rgba8 tint = Tint(shape.slot->color);
  vertices_.clear();
  indices_.clear();
  for (glm::vec2 point : shape.outline) vertices_.push_back(Vertex{context.toDraw(point), tint, {0.5f, 0.5f}});
  // Four points give (0, 1, 2) and (0, 2, 3); fewer than three give no triangle.
  for (std::int32_t i = 1; i + 1 < std::int32_t(vertices_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  context.draw.AddTriangles(context.sprites.white().texture.id, vertices_, indices_);
}

void SkeletonRenderer::DrawSprite(RenderContext& context, const SlotShape& shape) {
  const Sprite* sprite = context.sprites.Get(shape.slot->sprite);
  // The loop below reads exactly four corners.
  if (!sprite || shape.outline.size() != 4) return;
  const Rgba8 tint = Tint(shape.slot->color);
  // Outline corners run bottom-left, bottom-right, top-right, top-left; v is measured downwards.
  static constexpr std::array<glm::vec2, 4> kUVs{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
  std::array<Vertex, 4> corners;
  // Corner i takes kUVs[i], so the two orders must stay matched or the picture turns or flips.
  for (size_t i = 0; i < 4; ++i) corners[i] = Vertex{context.toDraw(shape.outline[i]), tint, kUVs[i]};
  context.draw.AddQuad(sprite->texture.id, corners);
}

}  // namespace engine
