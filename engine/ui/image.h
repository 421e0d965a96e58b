#pragma once
// A sprite on the canvas, stretched over the element's rectangle (or fitted inside it with
// preserveAspect), tinted by its colour. Filled images show only part of the picture (see
// ImageFill). An override sprite, when set, is drawn instead of the sprite.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/render_types.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"

namespace engine {

struct Sprite;

enum class ImageType { Simple, Filled };
template <>
struct EnumNames<ImageType> {
  static constexpr std::array<const char*, 2> names{"Simple", "Filled"};
};

class Image final : public Graphic {
  PARABOLA_COMPONENT(Image, Graphic)

  std::string sprite;          // sprite name; empty draws the plain colour
  std::string overrideSprite;  // drawn instead of `sprite` when not empty
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;

  void Visit(FieldVisitor& v) override;
  void Draw(RenderContext& context, const UiElement& element) override;

  // The sprite that is drawn (the override when set); null without one.
  const Sprite* activeSprite() const;
  // Sizes the element to the drawn sprite's own size.
  void SetNativeSize();

 private:
  RectTransform::Rect DrawRect(const RectTransform::Rect& rect, const Sprite* s) const;

  std::vector<FillVertex> fillVertices_;
  std::vector<std::int32_t> fillIndices_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
