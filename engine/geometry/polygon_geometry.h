#pragma once
// Plane geometry for collider and mesh outlines: validation of simple polygons, winding,
// triangulation (ear clipping) and decomposition of concave outlines into the small convex
// pieces a physics fixture accepts (Hertel–Mehlhorn merging of the triangles).
//
// Every function takes the outline as written (either winding, an optional repeated closing
// point) and works on a cleaned copy: points closer than the weld distance are merged, and
// points on the straight line between their neighbours are dropped.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine::geometry {

// The physics library's limits: a convex fixture has at most this many vertices, and points
// closer than about this distance are welded together (so shorter edges are rejected).
inline constexpr int kMaxPolygonVertices = 8;
inline constexpr float kLinearSlop = 0.005f;

// Default weld distance for validating and triangulating authored outlines.
inline constexpr float kOutlineWeld = 1e-4f;

enum class OutlineError {
  None,
  TooFewPoints,  // fewer than three distinct points
  NotFinite,     // a coordinate is NaN or infinite
  ZeroArea,      // every point lies on one line (or the area is negligible)
  SelfCrossing,  // two edges cross or touch
};

// A short human-readable reason, e.g. "the outline crosses itself".
std::string_view Describe(OutlineError error);

// Positive for counter-clockwise outlines.
float SignedArea(std::span<const glm::vec2> points);
bool IsCounterClockwise(std::span<const glm::vec2> points);
void MakeCounterClockwise(std::vector<glm::vec2>& points);

// True when every turn goes the same way (collinear points allowed), in either winding.
bool IsConvex(std::span<const glm::vec2> points);

// Does the closed outline have two edges that cross or touch (not counting the shared point of
// neighbouring edges)? O(n²), meant for authored outlines of modest size.
bool IsSelfCrossing(std::span<const glm::vec2> points);

// The cleaned, counter-clockwise outline and what is wrong with it, if anything.
struct PreparedOutline {
  std::vector<glm::vec2> points;
  OutlineError error = OutlineError::None;
};
PreparedOutline PrepareOutline(std::span<const glm::vec2> points, float weldDistance = kOutlineWeld);

OutlineError ValidateOutline(std::span<const glm::vec2> points, float weldDistance = kOutlineWeld);

// Triangles over the cleaned outline: `indices` holds three entries per triangle, each
// counter-clockwise, indexing `vertices`.
struct Triangulation {
  std::vector<glm::vec2> vertices;
  std::vector<std::uint32_t> indices;
  OutlineError error = OutlineError::None;
};
Triangulation Triangulate(std::span<const glm::vec2> points, float weldDistance = kOutlineWeld);

// Convex, counter-clockwise pieces of at most `maxVertices` points whose union is the outline.
// Pieces a physics fixture would reject (an edge shorter than `minEdge`, almost no area) are
// left out and counted in `droppedSlivers`.
struct ConvexDecomposition {
  std::vector<std::vector<glm::vec2>> pieces;
  OutlineError error = OutlineError::None;
  int droppedSlivers = 0;
};
ConvexDecomposition DecomposeConvex(std::span<const glm::vec2> points,
                                    int maxVertices = kMaxPolygonVertices,
                                    float minEdge = kLinearSlop);

// Whether a convex piece is one a fixture accepts as is: 3..maxVertices points,
// counter-clockwise, strictly convex, every edge at least minEdge, area above minEdge².
bool IsFixtureFriendly(std::span<const glm::vec2> piece, int maxVertices = kMaxPolygonVertices,
                       float minEdge = kLinearSlop);

}  // namespace engine::geometry
