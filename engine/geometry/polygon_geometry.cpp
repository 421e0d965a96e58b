#include "engine/geometry/polygon_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::geometry {
namespace {

// Geometry is computed in double precision: outlines are small, and the orientation tests
// that decide convexity and crossing must not flip on rounding.
struct D2 {
  double x;
  double y;
};

D2 ToD(glm::vec2 v) { return {static_cast<double>(v.x), static_cast<double>(v.y)}; }
D2 Sub(D2 a, D2 b) { return {a.x - b.x, a.y - b.y}; }
double Cross(D2 a, D2 b) { return a.x * b.y - a.y * b.x; }
double Dot(D2 a, D2 b) { return a.x * b.x + a.y * b.y; }
double Length(D2 a) { return std::sqrt(Dot(a, a)); }
double Distance(glm::vec2 a, glm::vec2 b) { return Length(Sub(ToD(a), ToD(b))); }

// Twice the signed area of abc: positive when a, b, c turn left.
double Orient(D2 a, D2 b, D2 c) { return Cross(Sub(b, a), Sub(c, a)); }

// Signed distance of b from the line through a and c, positive when the outline a→b→c turns
// left at b (a convex corner of a counter-clockwise outline).
double TurnDistance(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const D2 da = ToD(a), db = ToD(b), dc = ToD(c);
  const double base = Length(Sub(dc, da));
  const double turn = Cross(Sub(db, da), Sub(dc, db));
  if (base == 0.0) return 0.0;
  return turn / base;
}

// Is p on the segment ab, given that it is collinear with it?
bool WithinBox(D2 a, D2 b, D2 p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

bool SegmentsTouch(D2 a, D2 b, D2 c, D2 d) {
  const double o1 = Orient(a, b, c), o2 = Orient(a, b, d);
  const double o3 = Orient(c, d, a), o4 = Orient(c, d, b);
  if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0)))
    return true;
  if (o1 == 0 && WithinBox(a, b, c)) return true;
  if (o2 == 0 && WithinBox(a, b, d)) return true;
  if (o3 == 0 && WithinBox(c, d, a)) return true;
  if (o4 == 0 && WithinBox(c, d, b)) return true;
  return false;
}

bool AllFinite(std::span<const glm::vec2> points) {
  return std::all_of(points.begin(), points.end(),
                     [](glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// Merges points closer than `weld` to their predecessor (the outline is closed, so the last
// point is compared with the first too).
void WeldNeighbours(std::vector<glm::vec2>& pts, float weld) {
  std::vector<glm::vec2> out;
  out.reserve(pts.size());
  for (glm::vec2 p : pts) {
    if (!out.empty() && Distance(out.back(), p) < weld) continue;
    out.push_back(p);
  }
  while (out.size() > 1 && Distance(out.back(), out.front()) < weld) out.pop_back();
  pts.swap(out);
}

// Repeatedly drops points that lie within `tolerance` of the line through their neighbours
// (straight runs and zero-width spikes), welding the neighbours that meet afterwards.
void DropFlatPoints(std::vector<glm::vec2>& pts, float weld, double tolerance) {
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < pts.size() && pts.size() >= 3;) {
      const std::size_t n = pts.size();
      const glm::vec2 a = pts[(i + n - 1) % n];
      const glm::vec2 b = pts[i];
      const glm::vec2 c = pts[(i + 1) % n];
      const bool spike = Distance(a, c) < weld;
      if (spike || std::abs(TurnDistance(a, b, c)) < tolerance) {
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        WeldNeighbours(pts, weld);
        i = 0;
        continue;
      }
      ++i;
    }
  }
}

std::vector<glm::vec2> CleanOutline(std::span<const glm::vec2> points, float weld) {
  std::vector<glm::vec2> pts(points.begin(), points.end());
  WeldNeighbours(pts, weld);
  DropFlatPoints(pts, weld, weld);
  return pts;
}

// Number of points left once repeated neighbours are merged.
std::size_t DistinctCount(std::span<const glm::vec2> points, float weld) {
  std::vector<glm::vec2> pts(points.begin(), points.end());
  WeldNeighbours(pts, weld);
  return pts.size();
}

// 4√3·area / (sum of squared edges): 1 for an equilateral triangle, near 0 for a sliver.
double TriangleQuality(D2 a, D2 b, D2 c) {
  const double area2 = Orient(a, b, c);
  const D2 ab = Sub(b, a), bc = Sub(c, b), ca = Sub(a, c);
  const double sum = Dot(ab, ab) + Dot(bc, bc) + Dot(ca, ca);
  if (sum <= 0) return 0;
  return 2.0 * std::sqrt(3.0) * area2 / sum;
}

bool InsideOrOnTriangle(D2 p, D2 a, D2 b, D2 c) {
  return Orient(a, b, p) >= 0 && Orient(b, c, p) >= 0 && Orient(c, a, p) >= 0;
}

// Outlines with more points than this take the first ear found instead of the best-shaped one,
// which keeps large ground meshes from costing O(n³).
constexpr std::size_t kBestEarLimit = 96;

// Ear clipping of a cleaned, simple, counter-clockwise outline. Triangles are index triples.
std::vector<std::uint32_t> ClipEars(const std::vector<glm::vec2>& pts) {
  std::vector<std::uint32_t> tris;
  std::vector<D2> p(pts.size());
  std::transform(pts.begin(), pts.end(), p.begin(), ToD);
  std::vector<std::uint32_t> ring(pts.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<std::uint32_t>(i);
  tris.reserve(pts.size() > 2 ? (pts.size() - 2) * 3 : 0);

  while (ring.size() > 3) {
    const std::size_t m = ring.size();
    std::size_t best = m;
    double bestQuality = -1;
    for (std::size_t k = 0; k < m; ++k) {
      const std::uint32_t ia = ring[(k + m - 1) % m], ib = ring[k], ic = ring[(k + 1) % m];
      const D2 a = p[ia], b = p[ib], c = p[ic];
      if (Orient(a, b, c) <= 0) continue;
      bool empty = true;
      for (std::size_t j = 0; j < m && empty; ++j) {
        const std::uint32_t ij = ring[j];
        if (ij == ia || ij == ib || ij == ic) continue;
        if (InsideOrOnTriangle(p[ij], a, b, c)) empty = false;
      }
      if (!empty) continue;
      const double q = TriangleQuality(a, b, c);
      if (q > bestQuality) {
        bestQuality = q;
        best = k;
      }
      if (m > kBestEarLimit) break;
    }
    if (best == m) {
      // Rounding left no clean ear (only possible on nearly degenerate remnants): clip the most
      // convex corner so the loop always ends; a remnant without any left turn has no area.
      double most = 0;
      for (std::size_t k = 0; k < m; ++k) {
        const double o = Orient(p[ring[(k + m - 1) % m]], p[ring[k]], p[ring[(k + 1) % m]]);
        if (o > most) {
          most = o;
          best = k;
        }
      }
      if (best == m) return tris;
    }
    tris.push_back(ring[(best + m - 1) % m]);
    tris.push_back(ring[best]);
    tris.push_back(ring[(best + 1) % m]);
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(best));
  }
  if (ring.size() == 3 && Orient(p[ring[0]], p[ring[1]], p[ring[2]]) > 0)
    tris.insert(tris.end(), ring.begin(), ring.end());
  return tris;
}

// Drops corners closer than `tolerance` to the line through their neighbours. Returns false
// when a corner turns the wrong way by more than that (the piece is not convex).
bool SimplifyConvex(const std::vector<glm::vec2>& pts, std::vector<std::uint32_t>& piece,
                    double tolerance) {
  bool changed = true;
  while (changed && piece.size() >= 3) {
    changed = false;
    for (std::size_t k = 0; k < piece.size(); ++k) {
      const std::size_t m = piece.size();
      const double d =
          TurnDistance(pts[piece[(k + m - 1) % m]], pts[piece[k]], pts[piece[(k + 1) % m]]);
      if (d < -tolerance) return false;
      if (d < tolerance) {
        piece.erase(piece.begin() + static_cast<std::ptrdiff_t>(k));
        changed = true;
        break;
      }
    }
  }
  return piece.size() >= 3;
}

// Joins p and q across the edge a→b of p (b→a of q), if they share one. The result starts at b,
// runs round p to a, then round q back towards b.
bool JoinAcrossSharedEdge(const std::vector<std::uint32_t>& p, const std::vector<std::uint32_t>& q,
                          std::vector<std::uint32_t>& joined) {
  const std::size_t np = p.size(), nq = q.size();
  for (std::size_t i = 0; i < np; ++i) {
    const std::uint32_t a = p[i], b = p[(i + 1) % np];
    for (std::size_t j = 0; j < nq; ++j) {
      if (q[j] != b || q[(j + 1) % nq] != a) continue;
      joined.clear();
      for (std::size_t k = 0; k < np; ++k) joined.push_back(p[(i + 1 + k) % np]);   // b … a
      for (std::size_t k = 2; k < nq; ++k) joined.push_back(q[(j + k) % nq]);       // after a … before b
      return true;
    }
  }
  return false;
}

// Hertel–Mehlhorn: removes diagonals between triangles while the joined piece stays convex and
// within the vertex limit.
std::vector<std::vector<std::uint32_t>> MergeConvex(const std::vector<glm::vec2>& pts,
                                                    const std::vector<std::uint32_t>& tris,
                                                    int maxVertices, double tolerance) {
  std::vector<std::vector<std::uint32_t>> pieces;
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) pieces.push_back({tris[t], tris[t + 1], tris[t + 2]});
  std::vector<std::uint32_t> joined;
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        if (pieces[i].size() + pieces[j].size() - 2 > static_cast<std::size_t>(maxVertices) + 2)
          continue;  // even dropping two flat corners could not bring it under the limit
        if (!JoinAcrossSharedEdge(pieces[i], pieces[j], joined)) continue;
        if (!SimplifyConvex(pts, joined, tolerance)) continue;
        if (joined.size() > static_cast<std::size_t>(maxVertices)) continue;
        pieces[i] = joined;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  return pieces;
}

}  // namespace

std::string_view Describe(OutlineError error) {
  switch (error) {
    case OutlineError::None: return "the outline is valid";
    case OutlineError::TooFewPoints: return "the outline has fewer than three distinct points";
    case OutlineError::NotFinite: return "the outline has a coordinate that is not a finite number";
    case OutlineError::ZeroArea: return "the outline has no area (its points lie on one line)";
    case OutlineError::SelfCrossing: return "the outline crosses or touches itself";
  }
  return "the outline is invalid";
}

float SignedArea(std::span<const glm::vec2> points) {
  const std::size_t n = points.size();
  if (n < 3) return 0.0f;
  double twice = 0;
  const D2 origin = ToD(points[0]);
  for (std::size_t i = 1; i + 1 < n; ++i)
    twice += Orient(origin, ToD(points[i]), ToD(points[i + 1]));
  return static_cast<float>(twice * 0.5);
}

bool IsCounterClockwise(std::span<const glm::vec2> points) { return SignedArea(points) > 0; }

void MakeCounterClockwise(std::vector<glm::vec2>& points) {
  if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
}

bool IsConvex(std::span<const glm::vec2> points) {
  const std::size_t n = points.size();
  if (n < 3) return false;
  int sign = 0;
  double turning = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const D2 a = ToD(points[i]), b = ToD(points[(i + 1) % n]), c = ToD(points[(i + 2) % n]);
    const D2 e1 = Sub(b, a), e2 = Sub(c, b);
    const double cr = Cross(e1, e2);
    const int s = cr > 0 ? 1 : (cr < 0 ? -1 : 0);
    if (s != 0) {
      if (sign != 0 && s != sign) return false;
      sign = s;
    }
    turning += std::atan2(cr, Dot(e1, e2));
  }
  // A star drawn in one stroke turns the same way everywhere but winds twice.
  return sign != 0 && std::abs(std::abs(turning) - 2 * std::numbers::pi) < 1e-6;
}

bool IsSelfCrossing(std::span<const glm::vec2> points) {
  const std::size_t n = points.size();
  if (n < 3) return false;
  std::vector<D2> p(n);
  std::transform(points.begin(), points.end(), p.begin(), ToD);
  for (std::size_t i = 0; i < n; ++i) {
    const D2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
    // Neighbouring edges only share b, unless the outline folds straight back over itself.
    if (Orient(a, b, c) == 0 && Dot(Sub(b, a), Sub(c, b)) < 0) return true;
  }
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing edge neighbours the first one
      if (SegmentsTouch(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  }
  return false;
}

PreparedOutline PrepareOutline(std::span<const glm::vec2> points, float weldDistance) {
  PreparedOutline out;
  if (points.size() < 3) {
    out.error = OutlineError::TooFewPoints;
    return out;
  }
  if (!AllFinite(points)) {
    out.error = OutlineError::NotFinite;
    return out;
  }
  out.points = CleanOutline(points, weldDistance);
  if (out.points.size() < 3) {
    out.error = DistinctCount(points, weldDistance) < 3 ? OutlineError::TooFewPoints
                                                        : OutlineError::ZeroArea;
    return out;
  }
  if (IsSelfCrossing(out.points)) {
    out.error = OutlineError::SelfCrossing;
    return out;
  }
  const float area = SignedArea(out.points);
  if (std::abs(area) <= weldDistance * weldDistance) {
    out.error = OutlineError::ZeroArea;
    return out;
  }
  if (area < 0) std::reverse(out.points.begin(), out.points.end());
  return out;
}

OutlineError ValidateOutline(std::span<const glm::vec2> points, float weldDistance) {
  return PrepareOutline(points, weldDistance).error;
}

Triangulation Triangulate(std::span<const glm::vec2> points, float weldDistance) {
  Triangulation out;
  PreparedOutline prepared = PrepareOutline(points, weldDistance);
  out.error = prepared.error;
  if (out.error != OutlineError::None) return out;
  out.indices = ClipEars(prepared.points);
  out.vertices = std::move(prepared.points);
  return out;
}

bool IsFixtureFriendly(std::span<const glm::vec2> piece, int maxVertices, float minEdge) {
  const std::size_t n = piece.size();
  if (n < 3 || n > static_cast<std::size_t>(maxVertices)) return false;
  if (!AllFinite(piece)) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 a = piece[i], b = piece[(i + 1) % n], c = piece[(i + 2) % n];
    if (Distance(a, b) < minEdge) return false;
    if (Orient(ToD(a), ToD(b), ToD(c)) <= 0) return false;
  }
  return SignedArea(piece) >= minEdge * minEdge;
}

ConvexDecomposition DecomposeConvex(std::span<const glm::vec2> points, int maxVertices,
                                    float minEdge) {
  ConvexDecomposition out;
  maxVertices = std::max(maxVertices, 3);
  PreparedOutline prepared = PrepareOutline(points, minEdge);
  out.error = prepared.error;
  if (out.error != OutlineError::None) return out;
  const std::vector<glm::vec2>& pts = prepared.points;

  // Corners this close to a straight line are flattened when pieces are joined.
  const double tolerance = 0.01 * static_cast<double>(minEdge);
  std::vector<std::vector<std::uint32_t>> pieces;
  if (pts.size() <= static_cast<std::size_t>(maxVertices) && IsConvex(pts)) {
    std::vector<std::uint32_t> all(pts.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint32_t>(i);
    pieces.push_back(std::move(all));
  } else {
    pieces = MergeConvex(pts, ClipEars(pts), maxVertices, tolerance);
  }

  for (const std::vector<std::uint32_t>& piece : pieces) {
    std::vector<glm::vec2> poly;
    poly.reserve(piece.size());
    for (std::uint32_t i : piece) poly.push_back(pts[i]);
    if (IsFixtureFriendly(poly, maxVertices, minEdge)) {
      out.pieces.push_back(std::move(poly));
    } else {
      ++out.droppedSlivers;
    }
  }
  return out;
}

}  // namespace engine::geometry
