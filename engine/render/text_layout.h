#pragma once
// Lays out rich text in a box: glyphs from the atlas (the fallback font for glyphs the font
// lacks), words wrapped at the box's width, lines aligned by the anchor. Positions are pixels
// from the box's top-left corner, y down. The buffers are kept, so laying out text again
// allocates only when it is longer than before.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/render_types.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_anchor.h"

namespace engine {

class FontLibrary;

struct TextStyle {
  FontId font = 0;
  int pixelSize = 32;
  TextAnchor anchor = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool wrap = true;
  bool richText = true;
  Color color = Color::white();
};

struct PlacedGlyph {
  TextureId texture = 0;
  glm::vec2 min{0, 0}, max{0, 0};  // pixels from the box's top-left, y down
  glm::vec2 uvMin{0, 0}, uvMax{0, 0};
  Rgba8 color;
};

class TextLayout {
 public:
  void Build(std::string_view text, const TextStyle& style, glm::vec2 boxSize, FontLibrary& fonts, GlyphAtlas& atlas);

  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // Width of the widest line and height of all lines, in pixels.
  glm::vec2 size() const { return size_; }

 private:
  struct Char {
    char32_t codepoint;
    const GlyphAtlas::Glyph* glyph;  // null when no font has it
    float advance;
    Rgba8 color;
  };
  struct Line {
    size_t begin, end;  // chars [begin, end), trailing spaces excluded from the width
    float width;
  };
  void Shape(const TextStyle& style, FontLibrary& fonts, GlyphAtlas& atlas);
  void BreakLines(float maxWidth, bool wrap);
  void Place(const TextStyle& style, glm::vec2 boxSize, float ascent, float lineHeight);

  std::vector<TextRun> runs_;
  std::vector<Char> chars_;
  std::vector<Line> lines_;
  std::vector<PlacedGlyph> glyphs_;
  glm::vec2 size_{0, 0};
};

}  // namespace engine
