/*
 * Turns a label's text and style into glyphs placed in the element's rectangle. Draw works out the
 * current inputs in pixels, compares them with laidOut_ and has Relayout rebuild layout_ only when
 * one differs; the kept glyphs are then mapped back through the element's matrix and drawn. The
 * canvas scale is multiplied in before the layout and divided out after it.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/render/font_library.h"
#include "engine/render/glyph_quads.h"
#include "engine/render/render_context.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"

namespace engine {

void Text::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("text", text);
  v.Field("font", font);
  v.Field("fontSize", fontSize);
  v.Field("alignment", alignment);
  v.Field("lineSpacing", lineSpacing);
  v.Field("richText", richText);
  v.Field("wrap", wrap);
}

void Text::Relayout(RenderContext& context, const LayoutKey& key) {
  TextStyle style;
  style.font = key.font;
  style.pixelSize = key.pixelSize;
  style.anchor = key.alignment;
  style.lineSpacing = key.lineSpacing;
  style.wrap = key.wrap;
  style.richText = key.richText;
  style.color = key.color;
  layout_.Build(key.text, style, key.boxPixels, context.fonts, context.glyphs);
  // Every input given to Build from the component must also be in the key, or a change to it would
  // leave old glyphs on screen.
  laidOut_ = key;
}

void Text::Draw(RenderContext& context, const UiElement& element) {
  const float pixelScale = Canvas::ScaleFactor();
  const FontId fontId = context.fonts.Get(font);
  // Size 1 at scale 0.3 would round to 0, so 1 is the floor. The unused key holds 0, which makes
  // the first draw always lay out.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
  const glm::vec2 boxPixels = element.rect.size * pixelScale;
  // The key is compared field by field before the text is copied, so a steady label costs
  // one string comparison a frame.
  if (laidOut_.text != text || laidOut_.font != fontId || laidOut_.pixelSize != pixelSize ||
      laidOut_.alignment != alignment || laidOut_.lineSpacing != lineSpacing || laidOut_.richText != richText ||
      laidOut_.wrap != wrap || laidOut_.boxPixels != boxPixels || laidOut_.color != DrawColor())
    Relayout(context, {text, fontId, pixelSize, alignment, lineSpacing, richText, wrap, boxPixels, DrawColor()});

  // Layout pixels (from the box's top-left, y down) to the element's space.
  const glm::vec2 topLeft{element.rect.min.x, element.rect.max().y};
  // At scale 2, layout pixel (10, 20) lands 5 units right of the corner and 10 below it.
  auto toDraw = [&](glm::vec2 p) {
    return Canvas::CanvasToDraw(element.ToCanvas(topLeft + glm::vec2(p.x, -p.y) / pixelScale));
  };
  DrawGlyphs(context.draw, layout_.glyphs(), toDraw);
}

}  // namespace engine

PARABOLA_REGISTER_COMPONENT(engine::Text)
