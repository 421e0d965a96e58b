/*
 * Draws a text from a cached layout. Glyphs are laid out in pixels only when the text or its style
 * differs from the last build, while the object's transform is applied on every draw, so moving or
 * turning the object costs no new layout.
 */
#include "engine/render/world_text.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/transform.h"
#include "engine/render/font_library.h"
#include "engine/render/glyph_quads.h"
#include "engine/render/render_context.h"

namespace engine {

void WorldText::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("text", text);
  v.Field("font", font);
  v.Field("characterSize", characterSize);
  v.Field("anchor", anchor);
  v.Field("color", colour);
  v.Field("richText", richText);
}

void WorldText::Draw(RenderContext& context) {
  const float ppu = context.toDraw.pixelsPerUnit;
  TextStyle style;
  style.font = context.fonts.Get(font);
  // A size of 0.5 at 100 pixels per unit gives 50 pixels. A change of scale that alters this
  // rounded size also rebuilds the layout.
  style.pixelSize = std::max(1, static_cast<int>(std::lround(characterSize * ppu)));
  style.anchor = anchor;
  style.wrap = false;
  style.richText = richText;
  style.color = colour;
  const bool sameStyle = laidOut_ && style.font == laidOutStyle_.font && style.pixelSize == laidOutStyle_.pixelSize &&
                         style.anchor == laidOutStyle_.anchor && style.richText == laidOutStyle_.richText &&
                         style.color == laidOutStyle_.color;
  if (!sameStyle || laidOutText_ != text) {
    layout_.Build(text, style, {0, 0}, context.fonts, context.glyphs);
    laidOutText_ = text;
    laidOutStyle_ = style;
    laidOut_ = true;
  }
  // Layout pixels around the anchor point (a box of no size), y down, to the object's space.
  const glm::mat4 localToWorld = transform()->localToWorldMatrix();
  // Dividing by `ppu` undoes the scaling of the font size: at 100 pixels per unit, layout point
  // (50, 20) becomes (0.5, -0.2).
  auto toDraw = [&](glm::vec2 p) { return context.toDraw(localToWorld, glm::vec2(p.x, -p.y) / ppu); };
  DrawGlyphs(context.draw, layout_.glyphs(), toDraw);
}

}  // namespace engine

PARABOLA_REGISTER_COMPONENT(engine::WorldText)
