#pragma once
// The SDL renderer as a render device: SDL_RenderGeometry for every triangle, SDL_image for SVG
// sprites and PNG screenshots, SDL_ttf for glyphs. Made either for a window (accelerated with
// vsync, else the software renderer) or offscreen on a surface (software, no display needed).
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/raster_cache.h"
#include "engine/render/render_device.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlRenderDevice final : public RenderDevice {
 public:
  // Null (with `error`) when no renderer can be made.
  static std::unique_ptr<SdlRenderDevice> ForWindow(SDL_Window* window, std::string& error);
  static std::unique_ptr<SdlRenderDevice> Offscreen(int width, int height, std::string& error);
  ~SdlRenderDevice() override;

  // "opengl", "software"…
  const char* rendererName() const;
  // Keeps rasterised sprites in `dir` and reads them back instead of rasterising again (none
  // are kept unless this is called).
  void UseRasterCache(const std::filesystem::path& dir);

  glm::ivec2 OutputSize() const override;
  std::optional<TextureInfo> LoadSvg(const std::string& path, float scale, std::string& error) override;
  std::optional<TextureInfo> LoadPng(const std::string& path, std::string& error) override;
  TextureId CreateTexture(int width, int height, std::span<const std::uint32_t> rgba) override;
  void UpdateTexture(TextureId texture, const PixelRect& area, std::span<const std::uint32_t> rgba) override;
  TextureId CreateRenderTarget(int width, int height) override;
  void DestroyTexture(TextureId texture) override;

  FontId OpenFont(const std::string& path, std::string& error) override;
  bool HasGlyph(FontId font, char32_t codepoint) override;
  FontMetrics Metrics(FontId font, int pixelSize) override;
  bool RenderGlyph(FontId font, int pixelSize, char32_t codepoint, GlyphImage& out) override;

  void SetRenderTarget(TextureId target) override;
  void Clear(const Color& color) override;
  void FillRect(const PixelRect& area, const Color& color) override;
  void SetClip(const std::optional<PixelRect>& clip) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                     std::span<const std::int32_t> indices) override;
  // Only the software renderer: its rotated copy beats its triangle filler several times over,
  // while a GPU draws triangles as fast and keeps them batched.
  bool DrawTurnedRect(TextureId texture, const TurnedRect& rect) override;
  void Present() override;
  bool SavePng(const std::string& path, std::string& error) override;

 private:
  SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
  TextureId Keep(SDL_Texture* texture);
  // A texture of a surface of ARGB pixels, which it frees.
  std::optional<TextureInfo> TextureOf(SDL_Surface* surface, std::string& error);
  SDL_Texture* Find(TextureId id) const;
  TTF_Font* SizedFont(FontId font, int pixelSize);
  // The SVG's pixels at `size`: kept ones when sound, else freshly drawn (and kept).
  SDL_Surface* RasterOf(const std::string& svgText, glm::ivec2 size, std::string& error);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // the offscreen target, or null for a window
  std::vector<SDL_Texture*> textures_;  // index + 1 is the id; null where destroyed
  struct OpenedFont {
    TTF_Font* font;
    int size;
  };
  std::vector<OpenedFont> fonts_;  // index + 1 is the id
  bool ttfStarted_ = false;
  bool drawFailureReported_ = false;
  bool software_ = false;
  std::vector<std::uint32_t> converted_;  // pixels on their way to a texture
  RasterCache rasters_{{}, {}};
};

}  // namespace engine
