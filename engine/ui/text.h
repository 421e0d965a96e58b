#pragma once
// A label on the canvas: rich text (colour tags) in Quicksand Bold unless another font is
// named, wrapped to the element's width and aligned in its rectangle. The layout is kept and
// worked out again only when the text, its style or the rectangle changes.
#include <string>

#include "engine/render/text_anchor.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class Text final : public Graphic {
  PARABOLA_COMPONENT(Text, Graphic)

  std::string text;
  std::string font;  // empty: Quicksand-Bold
  int fontSize = 40;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool richText = true;
  bool wrap = true;

  void Visit(FieldVisitor& v) override;
  void Draw(RenderContext& context, const UiElement& element) override;

 private:
  struct LayoutKey {
    std::string text;
    FontId font = 0;
    int pixelSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 0;
    bool richText = false, wrap = false;
    glm::vec2 boxPixels{-1, -1};
    Color color;
    bool operator==(const LayoutKey&) const = default;
  };
  void Relayout(RenderContext& context, const LayoutKey& key);

  LayoutKey laidOut_;
  TextLayout layout_;
};

}  // namespace engine
