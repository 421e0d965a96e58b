#pragma once
// Draws a sprite centred on its pivot at the object's transform, tinted by its colour and its
// material's colour. Tiled mode repeats the sprite over `size` world units; the material's
// texture offset scrolls the picture (wrapping).
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/core/color_target.h"
#include "engine/core/field_visitor.h"
#include "engine/render/renderer.h"

namespace engine {

struct Sprite;

enum class SpriteDrawMode { Simple, Tiled };
template <>
struct EnumNames<SpriteDrawMode> {
  static constexpr std::array<const char*, 2> names{"Simple", "Tiled"};
};

class SpriteRenderer final : public Renderer, public ColorTarget {
  PARABOLA_COMPONENT(SpriteRenderer, Renderer)

  std::string sprite;  // sprite name, e.g. "balls/ball_gold"
  Color colour = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  glm::vec2 size{1, 1};  // world size in Tiled mode

  void Visit(FieldVisitor& v) override;
  Color color() const override { return colour; }
  void SetColor(const Color& c) override { colour = c; }

  void Draw(RenderContext& context) override;
  // World size of what is drawn, before the transform's scale (0 × 0 without a sprite).
  glm::vec2 LocalSize(RenderContext& context) const;

 private:
  glm::vec2 TileCount(const Sprite& s) const;
};

}  // namespace engine
