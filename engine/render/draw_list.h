#pragma once
// Collects triangles for the device, one batch per run of the same texture and clip, and sends
// a batch when either changes. Shapes whose corners are all fully transparent are left out.
// Its buffers are kept between frames, so drawing a frame that
// is no bigger than the last one allocates nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/render_types.h"

namespace engine {

class RenderDevice;
struct ClipPolygon;

class DrawList {
 public:
  void Begin(RenderDevice& device);
  // Sends what is waiting, the backdrop included.
  void Flush();

  // An opaque fill of `area` under everything (ignoring the clip). It waits for the first
  // shape, and is dropped when that shape covers the area with opaque pixels (a sky): filling
  // what is painted over at once would only cost time.
  void SetBackdrop(const PixelRect& area, const Color& color);

  void SetClip(const std::optional<PixelRect>& clip);
  const std::optional<PixelRect>& clip() const { return clip_; }
  // Indices refer to `vertices`.
  void AddTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const std::int32_t> indices);
  // Corners in order around the quad: bottom-left, bottom-right, top-right, top-left. A turned
  // rectangle goes to the device's rotated-copy path when it has one.
  // `opaqueTexture`: every pixel of the texture is opaque.
  void AddQuad(TextureId texture, const std::array<Vertex, 4>& corners, bool opaqueTexture = false);
  // Triangles whose texture coordinates may leave [0, 1]: they are cut at the texture's edges
  // so the picture repeats (the backends clamp coordinates, they do not wrap them).
  void AddWrappedTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const std::int32_t> indices);
  void AddWrappedQuad(TextureId texture, const std::array<Vertex, 4>& corners);

  int drawCalls() const { return drawCalls_; }

 private:
  void Use(TextureId texture);
  void SendBatch();
  void FillBackdrop();
  // Cuts a convex polygon (3 or 4 corners) at the texture's edges.
  void AddWrappedPolygon(const Vertex* points, int count);
  // The same for an upright rectangle: every piece is an exact rectangle, which the software
  // renderer copies instead of filling its two triangles.
  void AddWrappedRect(const std::array<Vertex, 4>& corners);
  // The same for a turned rectangle, each piece a rotated copy; false, with nothing drawn,
  // when the device has no rotated copies.
  bool AddTurnedPieces(TextureId texture, const std::array<Vertex, 4>& corners, const TurnedRect& whole);
  // Sends one cut piece, its texture coordinates moved from `cell` to [0, 1].
  void AddPiece(const ClipPolygon& piece, glm::vec2 cell);

  RenderDevice* device_ = nullptr;
  TextureId texture_ = 0;
  std::optional<PixelRect> clip_;
  struct Backdrop {
    PixelRect area;
    Color color;
  };
  std::optional<Backdrop> backdrop_;
  std::vector<Vertex> vertices_;
  std::vector<std::int32_t> indices_;
  int drawCalls_ = 0;
};

}  // namespace engine
