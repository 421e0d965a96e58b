#pragma once
// What the renderer needs from a graphics backend: textures (from SVG files, from pixels, as
// render targets), fonts that rasterise glyphs, indexed triangle drawing with a clip rectangle,
// and reading back or saving what was drawn. The SDL backend draws; the null backend keeps
// tests headless and still answers sizes and glyph metrics.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/render_types.h"

namespace engine {

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Size of the current output (the window's drawable area or the offscreen surface).
  virtual glm::ivec2 OutputSize() const = 0;

  // Rasterises an SVG file at `scale` times its own size. On failure: nullopt and `error` says why.
  virtual std::optional<TextureInfo> LoadSvg(const std::string& path, float scale, std::string& error) = 0;
  // Reads a PNG picture at its own size (pictures the tools draw, such as chapter previews).
  virtual std::optional<TextureInfo> LoadPng(const std::string& path, std::string& error) = 0;
  // A texture of RGBA pixels (bytes r, g, b, a), `width * height` of them.
  virtual TextureId CreateTexture(int width, int height, std::span<const std::uint32_t> rgba) = 0;
  virtual void UpdateTexture(TextureId texture, const PixelRect& area, std::span<const std::uint32_t> rgba) = 0;
  virtual TextureId CreateRenderTarget(int width, int height) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  // Opens a font file; 0 when it cannot be read (`error` says why).
  virtual FontId OpenFont(const std::string& path, std::string& error) = 0;
  virtual bool HasGlyph(FontId font, char32_t codepoint) = 0;
  virtual FontMetrics Metrics(FontId font, int pixelSize) = 0;
  // False when the font cannot draw the glyph.
  virtual bool RenderGlyph(FontId font, int pixelSize, char32_t codepoint, GlyphImage& out) = 0;

  // 0 draws to the output again.
  virtual void SetRenderTarget(TextureId target) = 0;
  virtual void Clear(const Color& color) = 0;
  // Fills a rectangle with an opaque colour, ignoring the clip.
  virtual void FillRect(const PixelRect& area, const Color& color) = 0;
  // Drawing outside `clip` is discarded; nullopt draws everywhere.
  virtual void SetClip(const std::optional<PixelRect>& clip) = 0;
  virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                             std::span<const std::int32_t> indices) = 0;
  // Draws a turned rectangle with a dedicated path when the backend has one that beats its
  // triangles; false when it has none (the caller then sends the two triangles).
  virtual bool DrawTurnedRect(TextureId, const TurnedRect&) { return false; }
  // Shows the frame (windowed backends); offscreen backends do nothing.
  virtual void Present() = 0;

  // Writes what has been drawn to the output as a PNG. False with `error` on failure.
  virtual bool SavePng(const std::string& path, std::string& error) = 0;
};

}  // namespace engine
