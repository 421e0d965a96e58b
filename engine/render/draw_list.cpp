#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/render_device.h"

namespace engine {
namespace {

// A quad cut by four lines has at most eight corners.
constexpr int kMaxClipped = 8;

struct ClipPolygon {
  std::array<Vertex, kMaxClipped> points;
  int count = 0;
};

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
  auto mixByte = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
  };
  return {a.position + (b.position - a.position) * t,
          {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
           mixByte(a.color.a, b.color.a)},
          a.uv + (b.uv - a.uv) * t};
}

// Keeps the part of `in` where sign * (uv[axis] - limit) >= 0.
ClipPolygon ClipAgainst(const ClipPolygon& in, int axis, float limit, float sign) {
  ClipPolygon out;
  for (int i = 0; i < in.count; ++i) {
    const Vertex& a = in.points[i];
    const Vertex& b = in.points[(i + 1) % in.count];
    const float da = sign * (a.uv[axis] - limit), db = sign * (b.uv[axis] - limit);
    if (da >= 0 && out.count < kMaxClipped) out.points[out.count++] = a;
    if ((da < 0) != (db < 0) && out.count < kMaxClipped) out.points[out.count++] = Mix(a, b, da / (da - db));
  }
  return out;
}

int TopLeftCorner(const ClipPolygon& polygon) {
  int best = 0;
  for (int k = 1; k < polygon.count; ++k) {
    const glm::vec2 p = polygon.points[k].position, b = polygon.points[best].position;
    if (p.y < b.y || (p.y == b.y && p.x < b.x)) best = k;
  }
  return best;
}

}  // namespace

void DrawList::Begin(RenderDevice& device) {
  device_ = &device;
  vertices_.clear();
  indices_.clear();
  texture_ = 0;
  clip_.reset();
  device.SetClip(std::nullopt);
  drawCalls_ = 0;
}

void DrawList::Flush() {
  if (!device_ || indices_.empty()) return;
  device_->DrawTriangles(texture_, vertices_, indices_);
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

void DrawList::SetClip(const std::optional<PixelRect>& clip) {
  if (clip == clip_) return;
  Flush();
  clip_ = clip;
  device_->SetClip(clip);
}

void DrawList::Use(TextureId texture) {
  if (texture == texture_) return;
  Flush();
  texture_ = texture;
}

void DrawList::AddTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const std::int32_t> indices) {
  Use(texture);
  const auto base = static_cast<std::int32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (std::int32_t i : indices) indices_.push_back(base + i);
}

void DrawList::AddQuad(TextureId texture, const std::array<Vertex, 4>& corners) {
  // Both triangles start at the top-left corner: SDL's software renderer then sees the pair as
  // one rectangle and copies it as such, many times faster than filling two triangles.
  static constexpr std::array<std::int32_t, 6> kQuad{3, 0, 1, 3, 1, 2};
  AddTriangles(texture, corners, kQuad);
}

void DrawList::AddWrappedQuad(TextureId texture, const std::array<Vertex, 4>& corners) {
  Use(texture);
  AddWrappedPolygon(corners.data(), 4);
}

void DrawList::AddWrappedTriangles(TextureId texture, std::span<const Vertex> vertices,
                                   std::span<const std::int32_t> indices) {
  Use(texture);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::array<Vertex, 3> triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
    AddWrappedPolygon(triangle.data(), 3);
  }
}

void DrawList::AddWrappedPolygon(const Vertex* points, int count) {
  glm::vec2 lo = points[0].uv, hi = points[0].uv;
  for (int i = 0; i < count; ++i) {
    lo = glm::min(lo, points[i].uv);
    hi = glm::max(hi, points[i].uv);
  }
  // Each texture cell the triangle covers gets the piece of it inside the cell, moved to [0, 1].
  for (float cellV = std::floor(lo.y); cellV < hi.y; ++cellV)
    for (float cellU = std::floor(lo.x); cellU < hi.x; ++cellU) {
      ClipPolygon piece;
      piece.count = count;
      std::copy(points, points + count, piece.points.begin());
      piece = ClipAgainst(piece, 0, cellU, 1);
      piece = ClipAgainst(piece, 0, cellU + 1, -1);
      piece = ClipAgainst(piece, 1, cellV, 1);
      piece = ClipAgainst(piece, 1, cellV + 1, -1);
      if (piece.count < 3) continue;
      // The fan starts at the top-left corner, so a rectangular piece is copied as a rectangle.
      const int first = TopLeftCorner(piece);
      const auto base = static_cast<std::int32_t>(vertices_.size());
      for (int k = 0; k < piece.count; ++k) {
        Vertex v = piece.points[(first + k) % piece.count];
        // Clamped: the cut can land a rounding error outside the cell, and the backends
        // refuse a whole batch over one coordinate outside [0, 1].
        v.uv = glm::clamp(v.uv - glm::vec2(cellU, cellV), 0.f, 1.f);
        vertices_.push_back(v);
      }
      for (int k = 1; k + 1 < piece.count; ++k) {
        indices_.push_back(base);
        indices_.push_back(base + k);
        indices_.push_back(base + k + 1);
      }
    }
}

}  // namespace engine
