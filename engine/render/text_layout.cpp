/*
 * Turns text into placed glyphs in three passes over shared buffers: Shape makes one entry per
 * character, BreakLines cuts the entries into lines, and Place gives each glyph its rectangle.
 * Each pass reads what the one before it left, so Build must run them in this order.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/render/font_library.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }
}  // namespace

void TextLayout::Build(std::string_view text, const TextStyle& style, glm::vec2 boxSize, FontLibrary& fonts,
                       GlyphAtlas& atlas) {
  runs_.clear();
  if (style.richText)
    RichText::Parse(text, style.color, runs_);
  else
    runs_.push_back({std::string(text), style.color});
  Shape(style, fonts, atlas);
  BreakLines(boxSize.x, style.wrap);
  // Line spacing comes from the style's font alone, or the fallback when none is set, even if some
  // glyphs come from another font.
  const FontId metricsFont = style.font ? style.font : fonts.fallback();
  const FontMetrics metrics = fonts.Metrics(metricsFont, style.pixelSize);
  Place(style, boxSize, metrics.ascent, metrics.lineHeight * style.lineSpacing);
}

void TextLayout::Shape(const TextStyle& style, FontLibrary& fonts, GlyphAtlas& atlas) {
  chars_.clear();
  for (const TextRun& run : runs_) {
    const Rgba8 color = Rgba8::From(run.color);
    for (size_t i = 0; i < run.text.size();) {
      const char32_t cp = NextCodepoint(run.text, i);
      if (cp == U'\r') continue;
      if (cp == U'\n') {
        chars_.push_back({cp, nullptr, 0, color});
        continue;
      }
      const FontId font = fonts.ForGlyph(style.font, cp);
      const GlyphAtlas::Glyph* glyph = font ? atlas.Get(font, style.pixelSize, cp) : nullptr;
      // A character without a glyph keeps its entry but takes no room.
      chars_.push_back({cp, glyph, glyph ? glyph->advance : 0, color});
    }
  }
}

// With glyphs 10 wide and a limit of 100, "aaaa bb cccccc" overflows at the third c; the line goes
// back to the space after "bb", with width 70, and the next starts at the first c.
void TextLayout::BreakLines(float maxWidth, bool wrap) {
  lines_.clear();
  size_t begin = 0;
  // Equality is allowed so that empty text, or text ending in a newline, still gets its last,
  // empty line.
  while (begin <= chars_.size()) {
    float width = 0, widthAtBreak = 0;
    size_t end = begin, breakAt = std::string::npos;
    bool newline = false;
    for (; end < chars_.size(); ++end) {
      const Char& c = chars_[end];
      if (c.codepoint == U'\n') {
        newline = true;
        break;
      }
      if (IsSpace(c.codepoint)) {
        breakAt = end;
        widthAtBreak = width;
      }
      // Each line takes at least one character, however narrow the box, or the loop would never
      // advance. A word with no space before it breaks where it overflows.
      if (wrap && end > begin && width + c.advance > maxWidth && !IsSpace(c.codepoint)) {
        if (breakAt != std::string::npos && breakAt > begin) {
          end = breakAt;
          width = widthAtBreak;
        }
        break;
      }
      width += c.advance;
    }
    // Trailing spaces are taken off the width, so centred and right-aligned lines go by what is
    // visible.
    size_t visibleEnd = end;
    while (visibleEnd > begin && IsSpace(chars_[visibleEnd - 1].codepoint)) width -= chars_[--visibleEnd].advance;
    lines_.push_back({begin, visibleEnd, width});
    if (end >= chars_.size() && !newline) break;
    begin = end;
    // The break itself (a newline or the spaces at a wrap) starts no line.
    if (newline) ++begin;
    while (!newline && begin < chars_.size() && IsSpace(chars_[begin].codepoint)) ++begin;
  }
}

void TextLayout::Place(const TextStyle& style, glm::vec2 boxSize, float ascent, float lineHeight) {
  glyphs_.clear();
  size_ = {0, lineHeight * static_cast<float>(lines_.size())};
  for (const Line& line : lines_) size_.x = std::max(size_.x, line.width);
  // Two lines of 20 in a box 100 high start at 60 with a lower anchor. Text taller than the box
  // gives a negative top for middle and lower anchors and sticks out above.
  const float top = (boxSize.y - size_.y) * VerticalShare(style.anchor);
  for (size_t k = 0; k < lines_.size(); ++k) {
    const Line& line = lines_[k];
    float penX = (boxSize.x - line.width) * HorizontalShare(style.anchor);
    const float baseline = top + ascent + lineHeight * static_cast<float>(k);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Char& c = chars_[i];
      const GlyphAtlas::Glyph* glyph = c.glyph;
      if (glyph && glyph->texture) {
        const glm::vec2 min{penX + glyph->bearing.x, baseline - glyph->bearing.y};
        glyphs_.push_back({glyph->texture, min, min + glyph->size, glyph->uvMin, glyph->uvMax, c.color});
      }
      // The pen moves on even when nothing is drawn, which is how spaces keep their width.
      penX += c.advance;
    }
  }
}

}  // namespace engine
