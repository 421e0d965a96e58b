#pragma once
// Glyphs rasterised once per font, pixel size and codepoint, packed in rows into shared
// textures (white, with the glyph's coverage as alpha, so a vertex colour tints them).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/render_types.h"

namespace engine {

class RenderDevice;

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;

  struct Glyph {
    TextureId texture = 0;     // 0 for glyphs with nothing to draw (spaces)
    glm::vec2 uvMin{0, 0}, uvMax{0, 0};
    glm::vec2 size{0, 0};      // pixels
    glm::vec2 bearing{0, 0};   // pen to the bitmap's top-left corner; y measured upwards
    float advance = 0;
  };

  explicit GlyphAtlas(RenderDevice& device) : device_(device) {}
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Null when the font cannot draw the codepoint.
  const Glyph* Get(FontId font, int pixelSize, char32_t codepoint);

 private:
  struct Page {
    TextureId texture;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
  };
  const Glyph* Rasterise(std::uint64_t key, FontId font, int pixelSize, char32_t codepoint);
  bool Place(int width, int height, Page*& page, int& x, int& y);

  RenderDevice& device_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<std::uint64_t, bool> missing_;
  std::vector<Page> pages_;
  GlyphImage scratch_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
