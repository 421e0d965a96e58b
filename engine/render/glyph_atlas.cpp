/*
 * Draws each glyph once and packs it into shared texture pages. Get looks among the finished
 * glyphs, then among the known failures, and only then calls Rasterise, which asks Place for room
 * and uploads the pixels.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>

#include "engine/render/render_device.h"

namespace engine {
namespace {
constexpr int kPadding = 1;  // keeps neighbouring glyphs from bleeding into each other

// Font above bit 48, size in bits 32 to 47, codepoint below: font 2, size 24, 'A' gives
// 0x0002001800000041.
std::uint64_t KeyOf(FontId font, int pixelSize, char32_t codepoint) {
  return static_cast<std::uint64_t>(font) << 48 | static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32 | codepoint;
}
}  // namespace

GlyphAtlas::~GlyphAtlas() {
  for (const Page& page : pages_) device_.DestroyTexture(page.texture);
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(FontId font, int pixelSize, char32_t codepoint) {
  const std::uint64_t key = KeyOf(font, pixelSize, codepoint);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  if (missing_.contains(key)) return nullptr;
  return Rasterise(key, font, pixelSize, codepoint);
}

bool GlyphAtlas::Place(int width, int height, Page*& page, int& x, int& y) {
  // This also ends the recursion below: whatever passes fits on an empty page.
  if (width + kPadding > kPageSize || height + kPadding > kPageSize) return false;
  for (Page& p : pages_) {
    if (p.cursorX + width + kPadding > kPageSize) {  // next shelf
      p.shelfY += p.shelfHeight;
      p.shelfHeight = 0;
      p.cursorX = 0;
    }
    if (p.shelfY + height + kPadding > kPageSize) continue;
    page = &p;
    x = p.cursorX;
    y = p.shelfY;
    p.cursorX += width + kPadding;
    // A taller glyph deepens the current shelf, which only moves the shelves after it.
    p.shelfHeight = std::max(p.shelfHeight, height + kPadding);
    return true;
  }
  pages_.push_back({device_.CreateTexture(kPageSize, kPageSize, {})});
  return Place(width, height, page, x, y);
}

const GlyphAtlas::Glyph* GlyphAtlas::Rasterise(std::uint64_t key, FontId font, int pixelSize, char32_t codepoint) {
  if (!device_.RenderGlyph(font, pixelSize, codepoint, scratch_)) {
    missing_.emplace(key, true);
    return nullptr;
  }
  Glyph glyph;
  glyph.advance = scratch_.advance;
  glyph.size = {scratch_.width, scratch_.height};
  glyph.bearing = {scratch_.bearingX, scratch_.bearingY};
  Page* page = nullptr;
  int x = 0, y = 0;
  // A bitmap that is empty or too big for a page keeps texture 0, but its metrics are still
  // stored.
  if (scratch_.width > 0 && scratch_.height > 0 && Place(scratch_.width, scratch_.height, page, x, y)) {
    pixels_.resize(scratch_.coverage.size());
    // Coverage becomes the top byte: 128 gives 0x80FFFFFF.
    for (size_t i = 0; i < pixels_.size(); ++i)
      pixels_[i] = 0x00FFFFFFu | static_cast<std::uint32_t>(scratch_.coverage[i]) << 24;
    device_.UpdateTexture(page->texture, {x, y, scratch_.width, scratch_.height}, pixels_);
    glyph.texture = page->texture;
    glyph.uvMin = glm::vec2(x, y) / static_cast<float>(kPageSize);
    glyph.uvMax = glm::vec2(x + scratch_.width, y + scratch_.height) / static_cast<float>(kPageSize);
  }
  // Elements of an unordered_map stay put when it rehashes, so returned pointers remain valid as
  // the atlas grows.
  return &glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine
