#pragma once
// Draws the skeleton of the SkeletonAnimation on the same object: every slot in order, capsules
// and circles as filled outlines in the slot's colour, sprite slots as the sprite's picture,
// all tinted by the renderer's colour and its material's colour.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/color_target.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"

namespace engine {

struct SlotShape;

class SkeletonRenderer final : public Renderer, public ColorTarget {
  PARABOLA_COMPONENT(SkeletonRenderer, Renderer)

  Color colour = Color::white();

  void Visit(FieldVisitor& v) override;
  Color color() const override { return colour; }
  void SetColor(const Color& c) override { colour = c; }

  void Draw(RenderContext& context) override;

 private:
  Rgba8 Tint(const Color& slotColor) const;
  void DrawFilled(RenderContext& context, const SlotShape& shape);
  void DrawSprite(RenderContext& context, const SlotShape& shape);

  // Kept between frames so that drawing allocates nothing once warm.
  std::vector<Vertex> vertices_;
  std::vector<std::int32_t> indices_;
};

}  // namespace engine
