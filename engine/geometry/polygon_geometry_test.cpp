/*
 * Tests the outline code with tables of good and bad outlines, random star shapes and a few small
 * squares checked by hand. Good outlines go through DecomposeConvex or Triangulate, and two
 * helpers judge the result: ExpectTiles samples points to find gaps and overlaps and compares
 * areas, while ExpectBox2DAccepts builds real Box2D shapes from the pieces. Bad outlines must give
 * the expected error and no output.
 */
#include "engine/geometry/polygon_geometry.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>

namespace engine::geometry {
namespace {

using Outline = std::vector<glm::vec2>;

// A cup seen from the side: a floor and two walls, open at the top.
const Outline kCup = {{0, 0}, {3, 0}, {3, 3}, {2.5f, 3}, {2.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 3}, {0, 3}};
// One reflex corner, at (0.5, 0.5), so a single cut is enough to make two convex pieces.
const Outline kL = {{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}};

// Alternates between the two radii at steps of 180/spikes degrees, counter-clockwise from a tip on
// the x axis. Star(5, 2, 0.8f) gives ten points 36 degrees apart, with a reflex corner at each
// inner one.
Outline Star(int spikes, float outer, float inner) {
  Outline pts;
  for (int i = 0; i < spikes * 2; ++i) {
    const double a = std::numbers::pi * i / spikes;
    const float r = (i % 2 == 0) ? outer : inner;
    pts.push_back({r * static_cast<float>(std::cos(a)), r * static_cast<float>(std::sin(a))});
  }
  return pts;
}

Outline RegularPolygon(int n, float r) {
  Outline pts;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    pts.push_back({r * static_cast<float>(std::cos(a)), r * static_cast<float>(std::sin(a))});
  }
  return pts;
}

// Even-odd rule; points exactly on an edge are avoided by the sampling offsets below.
bool Inside(const Outline& poly, glm::vec2 p) {
  bool in = false;
  // j trails i by one and starts at the last point, so the closing edge is tested too.
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const glm::vec2 a = poly[i], b = poly[j];
    // The first comparison holds only for edges with ends on different sides of p's height, so
    // horizontal edges are skipped and the division never has a zero divisor.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// The pieces tile the outline: every sample inside it lies in exactly one piece, every sample
// outside lies in none, and the areas add up.
void ExpectTiles(const Outline& outline, const ConvexDecomposition& d) {
  float lo_x = 1e9f, lo_y = 1e9f, hi_x = -1e9f, hi_y = -1e9f;
  for (glm::vec2 p : outline) {
    lo_x = std::min(lo_x, p.x), lo_y = std::min(lo_y, p.y);
    hi_x = std::max(hi_x, p.x), hi_y = std::max(hi_y, p.y);
  }
  const int steps = 47;
  for (int i = 0; i <= steps; ++i) {
    for (int j = 0; j <= steps; ++j) {
      // The last row and column land at 47.013/47 and 47.029/47 of the box, just past its far
      // sides, so some samples are outside whatever the shape.
      const glm::vec2 p{lo_x + (hi_x - lo_x) * (i + 0.013f) / steps,
                        lo_y + (hi_y - lo_y) * (j + 0.029f) / steps};
      int covered = 0;
      for (const Outline& piece : d.pieces) covered += Inside(piece, p) ? 1 : 0;
      // Equality catches both faults: 0 inside the outline is a gap, 2 is an overlap. A failed
      // ASSERT leaves this helper but not the test that called it.
      ASSERT_EQ(covered, Inside(outline, p) ? 1 : 0) << "at " << p.x << "," << p.y;
    }
  }
  float sum = 0;
  for (const Outline& piece : d.pieces) sum += SignedArea(piece);
  // The outline may wind either way, so its area is taken absolute. The pieces keep their sign,
  // which makes a clockwise piece lower the sum and fail here.
  EXPECT_NEAR(sum, std::abs(SignedArea(outline)), 1e-4f * std::abs(SignedArea(outline)));
}

// Box2D takes every piece exactly as given: nothing welded, nothing dropped by its hull.
void ExpectBox2DAccepts(const ConvexDecomposition& d) {
  for (const Outline& piece : d.pieces) {
    // Checked before Set, which accepts no more than this many points.
    ASSERT_LE(piece.size(), static_cast<std::size_t>(b2_maxPolygonVertices));
    std::vector<b2Vec2> v;
    for (glm::vec2 p : piece) v.emplace_back(p.x, p.y);
    b2PolygonShape shape;
    shape.Set(v.data(), static_cast<int32>(v.size()));
    // Set builds its own hull, so a smaller count means that it welded or discarded a point.
    EXPECT_EQ(shape.m_count, static_cast<int32>(piece.size()));
    EXPECT_TRUE(shape.Validate());
  }
}

// The geometry header repeats these limits as its own constants, so a Box2D with other values has
// to fail here.
TEST(PolygonGeometry, LimitsMatchBox2D) {
  EXPECT_EQ(kMaxPolygonVertices, b2_maxPolygonVertices);
  EXPECT_FLOAT_EQ(kLinearSlop, b2_linearSlop);
}

struct DecomposeCase {
  // Becomes part of the test's name, so it must be unique within the table and made of letters,
  // digits or underscores.
  std::string name;
  Outline outline;
  // An upper bound: a result with fewer pieces passes as well.
  std::size_t maxPieces;
};

class DecomposeTable : public ::testing::TestWithParam<DecomposeCase> {};

TEST_P(DecomposeTable, PiecesAreConvexBox2DReadyAndTileTheOutline) {
  const DecomposeCase& c = GetParam();
  // Both windings must give counter-clockwise pieces; reversing also changes the corner at which
  // ear clipping starts.
  for (bool reversed : {false, true}) {
    Outline outline = c.outline;
    if (reversed) std::reverse(outline.begin(), outline.end());
    const ConvexDecomposition d = DecomposeConvex(outline);
    ASSERT_EQ(d.error, OutlineError::None) << Describe(d.error);
    // A dropped sliver would leave a hole, so the tiling check below relies on this being zero.
    EXPECT_EQ(d.droppedSlivers, 0);
    ASSERT_FALSE(d.pieces.empty());
    EXPECT_LE(d.pieces.size(), c.maxPieces);
    for (const Outline& piece : d.pieces) {
      EXPECT_TRUE(IsFixtureFriendly(piece));
      EXPECT_TRUE(IsConvex(piece));
      EXPECT_TRUE(IsCounterClockwise(piece));
    }
    ExpectTiles(outline, d);
    ExpectBox2DAccepts(d);
  }
}

// Some bounds are as tight as they can be. The 16-gon has 14 triangles, and a piece of at most 8
// vertices holds 6 of them, so 3 pieces is the minimum. The square with collinear points is
// cleaned from 7 points to 4 and is then returned whole, without being triangulated.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DecomposeTable,
    ::testing::Values(
        DecomposeCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        DecomposeCase{"Cup", kCup, 4}, DecomposeCase{"L", kL, 2},
        DecomposeCase{"FivePointStar", Star(5, 2, 0.8f), 6},
        DecomposeCase{"SixteenGon", RegularPolygon(16, 1), 3},
        DecomposeCase{"SquareWithCollinearPoints",
                      {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {0, 1}, {0, 0.25f}}, 1},
        DecomposeCase{"CupWithRepeatedAndClosingPoints",
                      {{0, 0}, {0, 0}, {3, 0}, {3, 3}, {3, 3}, {2.5f, 3}, {2.5f, 0.5f},
                       {0.5f, 0.5f}, {0.5f, 3}, {0, 3}, {0, 0}},
                      4},
        DecomposeCase{"Comb",
                      {{0, 0}, {5, 0}, {5, 2}, {4.5f, 2}, {4.5f, 1}, {3.5f, 1}, {3.5f, 2},
                       {3, 2}, {3, 1}, {2, 1}, {2, 2}, {1.5f, 2}, {1.5f, 1}, {0.5f, 1},
                       {0.5f, 2}, {0, 2}},
                      8}),
    [](const ::testing::TestParamInfo<DecomposeCase>& info) { return info.param.name; });

TEST(PolygonGeometry, PointsCloserThanBox2DWeldsAreMerged) {
  // A point 1 mm from a corner, and one 2 mm off a straight edge: Box2D would weld the first
  // and the second would make a sliver; both vanish and the square stays one piece.
  const Outline outline = {{0, 0}, {1, 0}, {1.001f, 0.0005f}, {1, 1}, {0.5f, 1.002f}, {0, 1}};
  // The weld distance here is the default minEdge, 0.005. The third point is about 0.0011 from (1,
  // 0), and (0.5, 1.002) is 0.002 off the line between its neighbours, so four corners remain.
  const ConvexDecomposition d = DecomposeConvex(outline);
  ASSERT_EQ(d.error, OutlineError::None);
  ASSERT_EQ(d.pieces.size(), 1u);
  EXPECT_EQ(d.pieces[0].size(), 4u);
  ExpectBox2DAccepts(d);
}

TEST(PolygonGeometry, RandomStarShapedOutlinesDecompose) {
  // The fixed seed makes a failing round repeatable with the same standard library.
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> radius(0.3f, 2.0f);
  std::uniform_int_distribution<int> count(3, 40);
  for (int round = 0; round < 60; ++round) {
    const int n = count(rng);
    Outline outline;
    // Angles rise in equal steps of at most 120 degrees and radii stay positive, so the outline
    // goes once round the origin and cannot cross itself, whatever radii are drawn.
    for (int i = 0; i < n; ++i) {
      const double a = 2 * std::numbers::pi * i / n;
      const float r = radius(rng);
      outline.push_back({r * static_cast<float>(std::cos(a)), r * static_cast<float>(std::sin(a))});
    }
    const ConvexDecomposition d = DecomposeConvex(outline);
    ASSERT_EQ(d.error, OutlineError::None) << "round " << round;
    // Slivers may be dropped for these shapes, unlike in the table. The areas would then not add
    // up, so tiling is checked only when none were.
    for (const Outline& piece : d.pieces) ASSERT_TRUE(IsFixtureFriendly(piece));
    // Corners within the weld distance of a straight line are flattened first, so the pieces
    // tile the cleaned outline.
    if (d.droppedSlivers == 0) ExpectTiles(PrepareOutline(outline, kLinearSlop).points, d);
    ExpectBox2DAccepts(d);
  }
}

struct BadCase {
  std::string name;
  Outline outline;
  OutlineError error;
};

class BadOutlineTable : public ::testing::TestWithParam<BadCase> {};

// The entry points clean with different default weld distances, 0.0001 for validating and
// triangulating and 0.005 for decomposing, so each case must be bad at both.
TEST_P(BadOutlineTable, IsReportedByEveryEntryPoint) {
  const BadCase& c = GetParam();
  EXPECT_EQ(ValidateOutline(c.outline), c.error);
  const ConvexDecomposition d = DecomposeConvex(c.outline);
  EXPECT_EQ(d.error, c.error);
  EXPECT_TRUE(d.pieces.empty());
  const Triangulation t = Triangulate(c.outline);
  EXPECT_EQ(t.error, c.error);
  EXPECT_TRUE(t.indices.empty());
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Several cases depend on the order of the checks. The bowtie's two halves cancel to zero signed
// area, yet it counts as crossing because that is tested first. The collinear case has four
// distinct points, so it is ZeroArea and not TooFewPoints. In the touching case (1, 1) occurs
// twice but not as neighbours, so welding keeps both.
INSTANTIATE_TEST_SUITE_P(
    Outlines, BadOutlineTable,
    ::testing::Values(
        BadCase{"Empty", {}, OutlineError::TooFewPoints},
        BadCase{"TwoPoints", {{0, 0}, {1, 0}}, OutlineError::TooFewPoints},
        BadCase{"ThreePointsTwoDistinct", {{0, 0}, {1, 1}, {1, 1}}, OutlineError::TooFewPoints},
        BadCase{"AllTheSamePoint", {{2, 2}, {2, 2}, {2, 2}, {2, 2}}, OutlineError::TooFewPoints},
        BadCase{"Collinear", {{0, 0}, {1, 0}, {3, 0}, {2, 0}}, OutlineError::ZeroArea},
        BadCase{"NotANumber", {{0, 0}, {1, 0}, {kNaN, 1}}, OutlineError::NotFinite},
        BadCase{"Bowtie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, OutlineError::SelfCrossing},
        BadCase{"StarInOneStroke",
                {{0, 1}, {0.588f, -0.809f}, {-0.951f, 0.309f}, {0.951f, 0.309f}, {-0.588f, -0.809f}},
                OutlineError::SelfCrossing},
        BadCase{"TouchesItselfAtAPoint",
                {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}}, OutlineError::SelfCrossing},
        BadCase{"EdgeRunsOverAnother",
                {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 0}, {2, -1}, {-1, -1}}, OutlineError::SelfCrossing}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(PolygonGeometry, WindingHelpers) {
  Outline cw = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  EXPECT_FLOAT_EQ(SignedArea(cw), -1.0f);
  EXPECT_FALSE(IsCounterClockwise(cw));
  // Reversing the order flips the sign of the area, from -1 to 1 for this unit square.
  MakeCounterClockwise(cw);
  EXPECT_FLOAT_EQ(SignedArea(cw), 1.0f);
  EXPECT_TRUE(IsConvex(cw));
  EXPECT_FALSE(IsConvex(kCup));
  EXPECT_FALSE(IsSelfCrossing(kCup));
}

TEST(PolygonGeometry, TriangulationCoversTheOutlineWithCounterClockwiseTriangles) {
  for (const Outline& outline : {kCup, kL, Star(7, 3, 1), RegularPolygon(40, 2)}) {
    const Triangulation t = Triangulate(outline);
    ASSERT_EQ(t.error, OutlineError::None);
    // A simple outline of n corners splits into n - 2 triangles: the cup's 8 corners give 6, or 18
    // indices.
    ASSERT_EQ(t.indices.size(), (t.vertices.size() - 2) * 3);
    // Wrapping the triangles as pieces lets ExpectTiles check them like a decomposition.
    ConvexDecomposition asPieces;
    for (std::size_t i = 0; i < t.indices.size(); i += 3) {
      Outline tri = {t.vertices[t.indices[i]], t.vertices[t.indices[i + 1]],
                     t.vertices[t.indices[i + 2]]};
      EXPECT_GT(SignedArea(tri), 0);
      asPieces.pieces.push_back(tri);
    }
    ExpectTiles(outline, asPieces);
  }
}

// Of the seven clockwise points, the second (0, 1) and the closing (0, 0) are welded away and (1,
// 0.5) lies on a straight side, which leaves four, then reversed.
TEST(PolygonGeometry, CleanedOutlineDropsRepeatsAndStraightRuns) {
  const PreparedOutline p =
      PrepareOutline(Outline{{0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0, 0}});
  ASSERT_EQ(p.error, OutlineError::None);
  EXPECT_EQ(p.points.size(), 4u);
  EXPECT_TRUE(IsCounterClockwise(p.points));
}

}  // namespace
}  // namespace engine::geometry
