/*
 * Stands in for a renderer by keeping sizes and records instead of pixels. Loading and creating
 * textures all end in NewTexture, which hands out an id and stores the size; the files are read
 * just far enough to learn that size or to refuse them. Draw calls are appended to lists together
 * with the target and clip in force at that moment, for a test to read back afterwards.
 */
#include "engine/backends/null/null_render_device.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/svg_size.h"

namespace engine {
namespace {
// The size given to an SVG that declares none.
constexpr float kUndeclaredSvgSize = 100;

// Rounds to the nearest pixel but never below 1, so a tiny scale still gives a usable texture: 100
// at 0.125 gives 13, and 100 at 0.001 gives 1.
int ScaledSide(float side, float scale) { return std::max(1, static_cast<int>(std::lround(side * scale))); }
}  // namespace

// Ids count up from 1 and are not reused after DestroyTexture, so an id in an old draw record
// cannot come to mean a newer texture.
TextureId NullRenderDevice::NewTexture(int width, int height) {
  const TextureId id = nextTexture_++;
  textures_[id] = {id, width, height};
  return id;
}

std::optional<TextureInfo> NullRenderDevice::LoadSvg(const std::string& path, float scale, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::error_code ec;
  // The file type is tested as well as the stream, because on some platforms a directory can be
  // opened as a stream.
  if (!std::filesystem::is_regular_file(path, ec) || !in) {
    error = "no such file";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (text.view().find("<svg") == std::string_view::npos) {
    error = "not an SVG file (no <svg> element)";
    return std::nullopt;
  }
  // The size the file declares, as the drawing backends rasterise it, so native sizes match.
  const glm::vec2 size = SvgDeclaredSize(text.view()).value_or(glm::vec2(kUndeclaredSvgSize));
  return textures_[NewTexture(ScaledSide(size.x, scale), ScaledSide(size.y, scale))];
}

std::optional<TextureInfo> NullRenderDevice::LoadPng(const std::string& path, std::string& error) {
  // The size is all a texture without pixels keeps: the IHDR chunk that opens every PNG holds it,
  // as big-endian width and height at bytes 16 and 20.
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  if (!in || !in.read(reinterpret_cast<char*>(header), sizeof header)) {
    error = in ? "too short for a PNG file" : "no such file";
    return std::nullopt;
  }
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The chunk name at byte 12 is checked too, since the size is read from fixed positions that
  // hold only if IHDR comes first.
  if (!std::equal(std::begin(kSignature), std::end(kSignature), header) || std::string_view(reinterpret_cast<char*>(header + 12), 4) != "IHDR") {
    error = "not a PNG file";
    return std::nullopt;
  }
  auto bigEndian = [&](int at) {
    return static_cast<int>(header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]);
  };
  const int width = bigEndian(16), height = bigEndian(20);
  // A side with its top bit set turns negative as an int, so this refuses oversized values along
  // with zero.
  if (width <= 0 || height <= 0) {
    error = "a PNG file without a size";
    return std::nullopt;
  }
  return textures_[NewTexture(width, height)];
}

TextureId NullRenderDevice::CreateTexture(int width, int height, std::span<const std::uint32_t>) {
  return NewTexture(width, height);
}

TextureId NullRenderDevice::CreateRenderTarget(int width, int height) { return NewTexture(width, height); }

void NullRenderDevice::DestroyTexture(TextureId texture) { textures_.erase(texture); }

// Only the file's existence is checked; its contents are not read. 0 means failure, which is why
// ids start at 1 and HasGlyph rejects font 0.
FontId NullRenderDevice::OpenFont(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no such file";
    return 0;
  }
  return nextFont_++;
}

bool NullRenderDevice::HasGlyph(FontId font, char32_t codepoint) {
  // The bound is inclusive: the last covered codepoint has a glyph.
  return font != 0 && codepoint <= kLastCoveredCodepoint;
}

FontMetrics NullRenderDevice::Metrics(FontId, int pixelSize) {
  const float size = static_cast<float>(pixelSize);
  return {size * 0.8f, size * 0.2f, size};
}

// Every glyph is a solid box standing on the baseline, its bearing equal to its height. At pixel
// size 15 it is 7 wide, 10 high and advances by 7. A space has no box and empty coverage but
// advances just the same, so text widths depend only on the number of characters.
bool NullRenderDevice::RenderGlyph(FontId font, int pixelSize, char32_t codepoint, GlyphImage& out) {
  if (!HasGlyph(font, codepoint)) return false;
  const int half = std::max(1, pixelSize / 2);
  out.width = codepoint == U' ' ? 0 : half;
  out.height = codepoint == U' ' ? 0 : static_cast<int>(pixelSize * 0.7f);
  out.bearingX = 0;
  out.bearingY = out.height;
  out.advance = static_cast<float>(half);
  out.coverage.assign(static_cast<size_t>(out.width) * out.height, 255);
  return true;
}

void NullRenderDevice::Clear(const Color& color) { lastClear_ = color; }

void NullRenderDevice::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                     std::span<const std::int32_t> indices) {
  // The spans only view the caller's memory, so vertices and indices are copied to outlive the
  // call.
  draws_.push_back({texture, target_, clip_, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
}

// Returning false records nothing and tells the caller that the rectangle was not taken.
bool NullRenderDevice::DrawTurnedRect(TextureId texture, const TurnedRect& rect) {
  if (takesTurnedRects_) turned_.push_back({texture, rect});
  return takesTurnedRects_;
}

// Fails every time, so a caller's error path can be reached without a display.
bool NullRenderDevice::SavePng(const std::string&, std::string& error) {
  error = "the null renderer keeps no pixels";
  return false;
}

}  // namespace engine
