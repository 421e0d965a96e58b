#pragma once
// Plain data shared by the renderer and its backends: vertices, texture and font handles,
// rectangles in output pixels and rasterised glyphs.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.h"

namespace engine {

// 0 means "no texture" for a texture and "no font" for a font.
using TextureId = std::uint32_t;
using FontId = std::uint32_t;

struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  static Rgba8 From(const Color& c);
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// One vertex in output pixels, origin at the top-left corner, y going down (what the
// backends draw directly), with a tint and texture coordinates in [0, 1].
struct Vertex {
  glm::vec2 position{0, 0};
  Rgba8 color;
  glm::vec2 uv{0, 0};
};

// A rectangle in output pixels, top-left origin.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct TextureInfo {
  TextureId id = 0;
  int width = 0;
  int height = 0;
  bool opaque = false;  // every pixel fully opaque (what is under it never shows)
};

// A textured rectangle turned about its centre, as a backend with a rotated-copy path draws it:
// the part `uvMin`..`uvMax` of the texture (v down), mirrored as asked, stretched over `size`
// pixels, then turned clockwise (y down) by `degrees`, and tinted.
struct TurnedRect {
  glm::vec2 center{0, 0};
  glm::vec2 size{0, 0};
  float degrees = 0;
  glm::vec2 uvMin{0, 0};
  glm::vec2 uvMax{1, 1};
  bool flipX = false;
  bool flipY = false;
  Rgba8 color;
};

// A glyph as the font backend rasterises it: coverage bytes, row by row, and its placement
// relative to the pen on the baseline (bearingY is measured upwards from the baseline).
struct GlyphImage {
  int width = 0;
  int height = 0;
  int bearingX = 0;
  int bearingY = 0;
  float advance = 0;
  std::vector<std::uint8_t> coverage;
};

struct FontMetrics {
  float ascent = 0;    // above the baseline, positive
  float descent = 0;   // below the baseline, positive
  float lineHeight = 0;
};

}  // namespace engine
