#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/render_device.h"

namespace engine {

// A quad cut by four lines has at most eight corners.
constexpr int kMaxClipped = 8;
// How far, in pixels, a turned piece of a repeated picture reaches over a neighbour.
constexpr float kSeamOverlap = 1.f;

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

// The pixel boundary the triangle filler uses for an edge at `p`: it covers the pixels whose
// centres fall inside.
float PixelEdge(float p) { return std::ceil(p - 0.5f); }

// Corners in quad order (bottom-left, bottom-right, top-right, top-left) along the output's axes.
bool IsUpright(const std::array<Vertex, 4>& c) {
  return c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y && c[0].position.x == c[3].position.x &&
         c[1].position.x == c[2].position.x;
}

// An upright quad moved onto whole pixels, covering what the triangle filler would: the
// renderer then copies it pixel for pixel instead of stretching it by a rounding error.
std::array<Vertex, 4> OnWholePixels(std::array<Vertex, 4> c) {
  for (Vertex& v : c) v.position = {PixelEdge(v.position.x), PixelEdge(v.position.y)};
  return c;
}

// Nothing of a shape whose every corner is fully transparent would show.
bool IsInvisible(std::span<const Vertex> vertices) {
  return std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 0; });
}

// Corners in quad order whose edges run along the output's axes, with u changing only along
// the bottom and top edges and v only along the sides, in one colour.
bool IsUprightRect(const std::array<Vertex, 4>& c) {
  const auto sameColor = [&c](const Vertex& v) { return v.color == c[0].color; };
  return IsUpright(c) && c[0].uv.y == c[1].uv.y && c[2].uv.y == c[3].uv.y && c[0].uv.x == c[3].uv.x &&
         c[1].uv.x == c[2].uv.x && std::all_of(c.begin(), c.end(), sameColor);
}

// Whether an upright quad in one opaque colour, its texture opaque, covers every pixel of
// `area` once it is moved onto whole pixels (as it is drawn).
bool CoversOpaquely(const std::array<Vertex, 4>& c, const PixelRect& area) {
  const bool opaque = std::all_of(c.begin(), c.end(), [](const Vertex& v) { return v.color.a == 255; });
  if (!IsUpright(c) || !opaque) return false;
  const std::array<Vertex, 4> drawn = OnWholePixels(c);
  const glm::vec2 lo = glm::min(drawn[0].position, drawn[2].position), hi = glm::max(drawn[0].position, drawn[2].position);
  return lo.x <= area.x && lo.y <= area.y && hi.x >= area.x + area.width && hi.y >= area.y + area.height;
}

// A quad (corners bottom-left, bottom-right, top-right, top-left) that is a turned rectangle,
// one colour, showing an upright part of its texture; nothing for an upright quad (copied
// as it is) or any other shape.
std::optional<TurnedRect> AsTurnedRect(const std::array<Vertex, 4>& c) {
  const glm::vec2 across = c[1].position - c[0].position, up = c[3].position - c[0].position;
  if (across.y == 0) return std::nullopt;  // upright: copied as it is
  const float width = glm::length(across), height = glm::length(up);
  if (width == 0 || height == 0) return std::nullopt;
  constexpr float kTolerance = 1e-3f;
  const glm::vec2 far = c[0].position + across + up;
  if (std::abs(glm::dot(across, up)) > kTolerance * width * height ||
      glm::length(c[2].position - far) > kTolerance * (width + height))
    return std::nullopt;
  const bool uprightUv = c[0].uv.y == c[1].uv.y && c[2].uv.y == c[3].uv.y && c[0].uv.x == c[3].uv.x && c[1].uv.x == c[2].uv.x;
  const bool oneColor = std::all_of(c.begin(), c.end(), [&c](const Vertex& v) { return v.color == c[0].color; });
  if (!uprightUv || !oneColor) return std::nullopt;
  TurnedRect rect;
  rect.center = (c[0].position + c[2].position) * 0.5f;
  rect.size = {width, height};
  rect.degrees = glm::degrees(std::atan2(across.y, across.x));
  // The picture's downward direction once turned; a mirrored quad has its top edge below.
  const glm::vec2 down{-across.y / width, across.x / width};
  const bool mirrored = glm::dot(-up, down) < 0;
  rect.uvMin = glm::min(c[0].uv, c[2].uv);
  rect.uvMax = glm::max(c[0].uv, c[2].uv);
  rect.flipX = c[0].uv.x > c[1].uv.x;
  rect.flipY = (c[3].uv.y > c[0].uv.y) != mirrored;
  rect.color = c[0].color;
  return rect;
}

// A turn so slight that no corner moves half a pixel shows nothing a copy would not: such a
// rectangle (a cup resting on a gentle slope) is copied upright.
bool TurnMovesUnderHalfAPixel(const TurnedRect& rect) {
  const float halfDiagonal = glm::length(rect.size) * 0.5f;
  return 2 * halfDiagonal * std::abs(std::sin(glm::radians(rect.degrees) * 0.5f)) < 0.5f;
}

// The quad turned back about its centre, keeping its texture coordinates.
std::array<Vertex, 4> Upright(std::array<Vertex, 4> corners, const TurnedRect& rect) {
  const float a = -glm::radians(rect.degrees), cosA = std::cos(a), sinA = std::sin(a);
  for (Vertex& v : corners) {
    const glm::vec2 d = v.position - rect.center;
    v.position = rect.center + glm::vec2(d.x * cosA - d.y * sinA, d.x * sinA + d.y * cosA);
  }
  // Exactly upright, so the renderer sees a rectangle.
  corners[1].position.y = corners[0].position.y;
  corners[2].position.y = corners[3].position.y;
  corners[3].position.x = corners[0].position.x;
  corners[2].position.x = corners[1].position.x;
  return corners;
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
  backdrop_.reset();
  vertices_.clear();
  indices_.clear();
  texture_ = 0;
  clip_.reset();
  device.SetClip(std::nullopt);
  drawCalls_ = 0;
}

void DrawList::Flush() {
  FillBackdrop();
  SendBatch();
}

void DrawList::SetBackdrop(const PixelRect& area, const Color& color) {
  FillBackdrop();
  backdrop_ = Backdrop{area, color};
}

void DrawList::FillBackdrop() {
  if (!device_ || !backdrop_) return;
  device_->FillRect(backdrop_->area, backdrop_->color);
  backdrop_.reset();
}

void DrawList::SendBatch() {
  if (!device_ || indices_.empty()) return;
  device_->DrawTriangles(texture_, vertices_, indices_);
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

void DrawList::SetClip(const std::optional<PixelRect>& clip) {
  if (clip == clip_) return;
  SendBatch();  // the backdrop ignores the clip: it still waits for its first shape
  clip_ = clip;
  device_->SetClip(clip);
}

void DrawList::Use(TextureId texture) {
  FillBackdrop();
  if (texture == texture_) return;
  SendBatch();
  texture_ = texture;
}

void DrawList::AddTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const std::int32_t> indices) {
  if (IsInvisible(vertices)) return;
  Use(texture);
  const auto base = static_cast<std::int32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (std::int32_t i : indices) indices_.push_back(base + i);
}

void DrawList::AddQuad(TextureId texture, const std::array<Vertex, 4>& corners, bool opaqueTexture) {
  if (IsInvisible(corners)) return;
  if (backdrop_ && opaqueTexture && CoversOpaquely(corners, backdrop_->area)) backdrop_.reset();
  // Both triangles start at the top-left corner: SDL's software renderer then sees the pair as
  // one rectangle and copies it as such, many times faster than filling two triangles.
  static constexpr std::array<std::int32_t, 6> kQuad{3, 0, 1, 3, 1, 2};
  if (const std::optional<TurnedRect> turned = AsTurnedRect(corners)) {
    if (TurnMovesUnderHalfAPixel(*turned)) {
      AddTriangles(texture, OnWholePixels(Upright(corners, *turned)), kQuad);
      return;
    }
    Flush();  // what is queued goes first, so the order stays as drawn
    if (device_->DrawTurnedRect(texture, *turned)) {
      ++drawCalls_;
      return;
    }
  }
  AddTriangles(texture, IsUpright(corners) ? OnWholePixels(corners) : corners, kQuad);
}

void DrawList::AddWrappedQuad(TextureId texture, const std::array<Vertex, 4>& corners) {
  if (IsInvisible(corners)) return;
  Use(texture);
  const std::optional<TurnedRect> turned = AsTurnedRect(corners);
  if (IsUprightRect(corners))
    AddWrappedRect(corners);
  else if (turned && TurnMovesUnderHalfAPixel(*turned))
    AddWrappedRect(Upright(corners, *turned));
  else if (!turned || !AddTurnedPieces(texture, corners, *turned))
    AddWrappedPolygon(corners.data(), 4);
}

bool DrawList::AddTurnedPieces(TextureId texture, const std::array<Vertex, 4>& corners, const TurnedRect& whole) {
  // As AddWrappedRect, in the rectangle's own frame: s runs along the bottom edge, t up the
  // left one, and each texture cell's piece is a turned copy of its part of the texture.
  Flush();
  const glm::vec2 origin = corners[0].position;
  const glm::vec2 across = corners[1].position - origin, up = corners[3].position - origin;
  const float u0 = corners[0].uv.x, u1 = corners[1].uv.x, v0 = corners[0].uv.y, v1 = corners[3].uv.y;
  const float uLo = std::min(u0, u1), uHi = std::max(u0, u1), vLo = std::min(v0, v1), vHi = std::max(v0, v1);
  bool first = true;
  for (float cellV = std::floor(vLo); cellV < vHi; ++cellV)
    for (float cellU = std::floor(uLo); cellU < uHi; ++cellU) {
      const float ua = std::max(uLo, cellU), ub = std::min(uHi, cellU + 1);
      const float va = std::max(vLo, cellV), vb = std::min(vHi, cellV + 1);
      if (ua >= ub || va >= vb) continue;
      const float sa = (ua - u0) / (u1 - u0), sb = (ub - u0) / (u1 - u0);
      const float ta = (va - v0) / (v1 - v0), tb = (vb - v0) / (v1 - v0);
      // Each piece reaches a pixel over the edges it shares: turned separately, copies that
      // only met would leave hairline gaps between them.
      const float sLo = std::min(sa, sb), sHi = std::max(sa, sb), tLo = std::min(ta, tb), tHi = std::max(ta, tb);
      const glm::vec2 overlapBefore{sLo > 0 ? kSeamOverlap : 0.f, tLo > 0 ? kSeamOverlap : 0.f};
      const glm::vec2 overlapAfter{sHi < 1 ? kSeamOverlap : 0.f, tHi < 1 ? kSeamOverlap : 0.f};
      const glm::vec2 shift = (overlapAfter - overlapBefore) * 0.5f;
      TurnedRect piece = whole;
      piece.center = origin + across * ((sa + sb) * 0.5f) + up * ((ta + tb) * 0.5f) +
                     across * (shift.x / whole.size.x) + up * (shift.y / whole.size.y);
      piece.size = glm::vec2(whole.size.x * (sHi - sLo), whole.size.y * (tHi - tLo)) + overlapBefore + overlapAfter;
      piece.uvMin = glm::vec2(ua - cellU, va - cellV);
      piece.uvMax = glm::vec2(ub - cellU, vb - cellV);
      if (!device_->DrawTurnedRect(texture, piece)) {
        if (first) return false;  // no rotated copies here: the caller cuts triangles instead
        continue;
      }
      first = false;
      ++drawCalls_;
    }
  return true;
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
    return PixelEdge(t == t1 ? p1 : p0 + (p1 - p0) * ((t - t0) / (t1 - t0)));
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
