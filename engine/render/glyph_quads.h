#pragma once
// Sends laid-out glyphs to the draw list, each corner placed by `toDraw` (layout pixels from
// the text box's top-left, y down, to output pixels).
#include <array>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/text_layout.h"

namespace engine {

template <class ToDraw>
void DrawGlyphs(DrawList& draw, std::span<const PlacedGlyph> glyphs, ToDraw&& toDraw) {
  for (const PlacedGlyph& g : glyphs) {
    const std::array<Vertex, 4> corners{Vertex{toDraw(glm::vec2{g.min.x, g.max.y}), g.color, {g.uvMin.x, g.uvMax.y}},
                                        Vertex{toDraw(glm::vec2{g.max.x, g.max.y}), g.color, {g.uvMax.x, g.uvMax.y}},
                                        Vertex{toDraw(glm::vec2{g.max.x, g.min.y}), g.color, {g.uvMax.x, g.uvMin.y}},
                                        Vertex{toDraw(glm::vec2{g.min.x, g.min.y}), g.color, {g.uvMin.x, g.uvMin.y}}};
    draw.AddQuad(g.texture, corners);
  }
}

}  // namespace engine
