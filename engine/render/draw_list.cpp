#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/render_device.h"

namespace engine {

// A quad cut by four lines has at most eight corners.
constexpr int kMaxClipped = 8;

struct ClipPolygon {
  std::array<Vertex, kMaxClipped> points;
  int count = 0;
};

namespace {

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

// Nothing of a shape whose every corner is fully transparent would show.
bool IsInvisible(std::span<const Vertex> vertices) {
  return std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 0; });
}

// Corners in quad order whose edges run along the output's axes, with u changing only along
// the bottom and top edges and v only along the sides, in one colour.
bool IsUprightRect(const std::array<Vertex, 4>& c) {
  const auto sameColor = [&c](const Vertex& v) { return v.color == c[0].color; };
  return c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y && c[0].position.x == c[3].position.x &&
         c[1].position.x == c[2].position.x && c[0].uv.y == c[1].uv.y && c[2].uv.y == c[3].uv.y &&
         c[0].uv.x == c[3].uv.x && c[1].uv.x == c[2].uv.x && std::all_of(c.begin(), c.end(), sameColor);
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
  if (IsInvisible(vertices)) return;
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
  if (IsInvisible(corners)) return;
  Use(texture);
  if (IsUprightRect(corners))
    AddWrappedRect(corners);
  else
    AddWrappedPolygon(corners.data(), 4);
}

void DrawList::AddWrappedTriangles(TextureId texture, std::span<const Vertex> vertices,
                                   std::span<const std::int32_t> indices) {
  if (IsInvisible(vertices)) return;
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
      AddPiece(piece, {cellU, cellV});
    }
}

void DrawList::AddWrappedRect(const std::array<Vertex, 4>& corners) {
  // u runs along the bottom edge (corner 0 to 1), v up the left edge (corner 0 to 3). Every
  // edge and cut moves to the pixel boundary the triangle filler would have used (the pixels
  // whose centres fall inside are covered): the pieces' corners line up exactly, and
  // neighbours meet without a seam once the renderer truncates each copy to whole pixels.
  const Vertex& origin = corners[0];
  const float u0 = origin.uv.x, u1 = corners[1].uv.x, v0 = origin.uv.y, v1 = corners[3].uv.y;
  const float x0 = origin.position.x, x1 = corners[1].position.x;
  const float y0 = origin.position.y, y1 = corners[3].position.y;
  auto along = [](float t, float t0, float t1, float p0, float p1) {
    return std::ceil((t == t1 ? p1 : p0 + (p1 - p0) * ((t - t0) / (t1 - t0))) - 0.5f);
  };
  const float uLo = std::min(u0, u1), uHi = std::max(u0, u1), vLo = std::min(v0, v1), vHi = std::max(v0, v1);
  for (float cellV = std::floor(vLo); cellV < vHi; ++cellV)
    for (float cellU = std::floor(uLo); cellU < uHi; ++cellU) {
      const float ua = std::max(uLo, cellU), ub = std::min(uHi, cellU + 1);
      const float va = std::max(vLo, cellV), vb = std::min(vHi, cellV + 1);
      if (ua >= ub || va >= vb) continue;
      const float xa = along(ua, u0, u1, x0, x1), xb = along(ub, u0, u1, x0, x1);
      const float ya = along(va, v0, v1, y0, y1), yb = along(vb, v0, v1, y0, y1);
      if (xa == xb || ya == yb) continue;  // thinner than a pixel: nothing to cover
      ClipPolygon piece;
      piece.count = 4;
      piece.points = {{Vertex{{xa, ya}, origin.color, {ua, va}}, Vertex{{xb, ya}, origin.color, {ub, va}},
                      Vertex{{xb, yb}, origin.color, {ub, vb}}, Vertex{{xa, yb}, origin.color, {ua, vb}}}};
      AddPiece(piece, {cellU, cellV});
    }
}

void DrawList::AddPiece(const ClipPolygon& piece, glm::vec2 cell) {
  if (piece.count < 3) return;
  // The fan starts at the top-left corner, so a rectangular piece is copied as a rectangle.
  const int first = TopLeftCorner(piece);
  const auto base = static_cast<std::int32_t>(vertices_.size());
  for (int k = 0; k < piece.count; ++k) {
    Vertex v = piece.points[(first + k) % piece.count];
    // Clamped: the cut can land a rounding error outside the cell, and the backends
    // refuse a whole batch over one coordinate outside [0, 1].
    v.uv = glm::clamp(v.uv - cell, 0.f, 1.f);
    vertices_.push_back(v);
  }
  for (int k = 1; k + 1 < piece.count; ++k) {
    indices_.push_back(base);
    indices_.push_back(base + k);
    indices_.push_back(base + k + 1);
  }
}

}  // namespace engine
