#pragma once
// A render device that draws nothing: it hands out texture and font ids, answers sizes (an
// SVG's is the size the file declares) and gives every glyph the same simple metrics, and records what it was asked to draw, so tests
// can render whole frames with no display.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

class NullRenderDevice final : public RenderDevice {
 public:
  explicit NullRenderDevice(glm::ivec2 outputSize = {1080, 1920}) : outputSize_(outputSize) {}

  void SetOutputSize(glm::ivec2 size) { outputSize_ = size; }
  glm::ivec2 OutputSize() const override { return outputSize_; }

  std::optional<TextureInfo> LoadSvg(const std::string& path, float scale, std::string& error) override;
  std::optional<TextureInfo> LoadPng(const std::string& path, std::string& error) override;
  TextureId CreateTexture(int width, int height, std::span<const std::uint32_t> rgba) override;
  void UpdateTexture(TextureId, const PixelRect&, std::span<const std::uint32_t>) override {}
  TextureId CreateRenderTarget(int width, int height) override;
  void DestroyTexture(TextureId texture) override;

  // Any existing file opens. Glyphs: every codepoint below kLastCoveredCodepoint; each is
  // half the pixel size wide and advances by that much.
  static constexpr char32_t kLastCoveredCodepoint = 0x1FFF;
  FontId OpenFont(const std::string& path, std::string& error) override;
  bool HasGlyph(FontId font, char32_t codepoint) override;
  FontMetrics Metrics(FontId font, int pixelSize) override;
  bool RenderGlyph(FontId font, int pixelSize, char32_t codepoint, GlyphImage& out) override;

  void SetRenderTarget(TextureId target) override { target_ = target; }
  void Clear(const Color& color) override;
  void FillRect(const PixelRect& area, const Color& color) override { fills_.push_back({area, color}); }
  struct Fill {
    PixelRect area;
    Color color;
  };
  const std::vector<Fill>& fills() const { return fills_; }
  void SetClip(const std::optional<PixelRect>& clip) override { clip_ = clip; }
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                     std::span<const std::int32_t> indices) override;
  // Off by default, so turned sprites arrive as triangles; on, they are recorded as turned
  // rectangles, as a backend with a rotated-copy path takes them.
  void SetTakesTurnedRects(bool takes) { takesTurnedRects_ = takes; }
  bool DrawTurnedRect(TextureId texture, const TurnedRect& rect) override;
  struct TurnedDraw {
    TextureId texture;
    TurnedRect rect;
  };
  const std::vector<TurnedDraw>& turnedDraws() const { return turned_; }
  void Present() override {}
  bool SavePng(const std::string& path, std::string& error) override;

  // What one DrawTriangles call was given.
  struct DrawCall {
    TextureId texture;
    TextureId target;
    std::optional<PixelRect> clip;
    std::vector<Vertex> vertices;
    std::vector<std::int32_t> indices;
  };
  const std::vector<DrawCall>& draws() const { return draws_; }
  const Color& lastClear() const { return lastClear_; }
  // Forgets the recorded draws (a test does this between frames).
  void ClearRecord() {
    draws_.clear();
    fills_.clear();
    turned_.clear();
  }

 private:
  TextureId NewTexture(int width, int height);

  glm::ivec2 outputSize_;
  std::map<TextureId, TextureInfo> textures_;
  TextureId nextTexture_ = 1;
  FontId nextFont_ = 1;
  TextureId target_ = 0;
  std::optional<PixelRect> clip_;
  std::vector<DrawCall> draws_;
  std::vector<Fill> fills_;
  std::vector<TurnedDraw> turned_;
  bool takesTurnedRects_ = false;
  Color lastClear_ = Color::clear();
};

}  // namespace engine
