/*
 * Builds curves of each path type and checks where they pass, how long they are and where they
 * head. Each test rebuilds a Path from a few points, then reads it through its samples or by
 * fraction of its length. Points are compared within a small tolerance, since sampling and
 * measuring are done in floats. Several tests build twice into one Path, so they also check that
 * nothing of the previous curve remains.
 */
#include "engine/tween/path.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

namespace engine {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
  EXPECT_LT(glm::distance(a, b), tolerance) << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

// Searches the stored samples rather than asking PointAt, so a test can show that a point was hit
// without knowing at which fraction of the length it lies.
bool HasSample(const Path& path, const glm::vec3& p) {
  for (const glm::vec3& s : path.samples())
    if (glm::distance(s, p) < 1e-5f) return true;
  return false;
}

const std::vector<glm::vec3> kZigZag = {{0, 0, 0}, {2, 1, 0}, {4, -1, 0}, {6, 0, 0}};

TEST(Path, CatmullRomPassesThroughEveryPoint) {
  for (bool closed : {false, true}) {
    Path path;
    path.Build(PathType::CatmullRom, kZigZag, closed, 8);
    for (const glm::vec3& p : kZigZag) EXPECT_TRUE(HasSample(path, p)) << "closed " << closed << " at x " << p.x;
    ExpectNear(path.PointAt(0), kZigZag.front());
    ExpectNear(path.PointAt(1), closed ? kZigZag.front() : kZigZag.back());
  }
}

TEST(Path, ClosedPathsOfEveryTypeReturnToTheStart) {
  const std::vector<glm::vec3> bezier = {{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}};
  const struct {
    PathType type;
    const std::vector<glm::vec3>& points;
  } cases[] = {{PathType::Linear, kZigZag}, {PathType::CatmullRom, kZigZag}, {PathType::CubicBezier, bezier}};
  for (const auto& c : cases) {
    Path path;
    path.Build(c.type, c.points, true);
    ExpectNear(path.PointAt(1), c.points.front());
    // Past the end a closed path carries on round: 1.25 is one full lap and a quarter, so it must
    // match 0.25.
    ExpectNear(path.PointAt(1.25f), path.PointAt(0.25f));
    Path open;
    open.Build(c.type, c.points, false);
    EXPECT_GT(path.length(), open.length()) << "the closing segment adds length";
  }
}

TEST(Path, WalksAtAnEvenSpeedByArcLength) {
  const std::vector<glm::vec3> corner = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}};
  Path path;
  path.Build(PathType::Linear, corner, false);
  EXPECT_FLOAT_EQ(path.length(), 4);
  // Half of length 4 is 2, still on the first leg; going by point index instead would give the
  // corner at x 3. Likewise 0.875 is 3.5 along: 3 on the first leg and 0.5 up the second.
  ExpectNear(path.PointAt(0.5f), {2, 0, 0});
  ExpectNear(path.PointAt(0.875f), {3, 0.5f, 0});
  // An open path clamps instead of wrapping, so fractions outside [0, 1] stay at its ends.
  ExpectNear(path.PointAt(-1), corner.front());
  ExpectNear(path.PointAt(2), corner.back());
}

TEST(Path, CubicBezierPassesThroughAnchorsAndBendsTowardsControls) {
  const std::vector<glm::vec3> arch = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {2, -1, 0}, {2, 0, 0}};
  Path path;
  path.Build(PathType::CubicBezier, arch, false, 16);
  EXPECT_TRUE(HasSample(path, {1, 0, 0}));
  ExpectNear(path.PointAt(1), {2, 0, 0});
  // The first arch is symmetric: half its length is at its top, (0.5, 0.75).
  ExpectNear(path.PointAt(0.25f), {0.5f, 0.75f, 0}, 2e-2f);
}

TEST(Path, SamplesPerSegmentSetsTheResolution) {
  Path path;
  path.Build(PathType::CatmullRom, kZigZag, false, 10);
  // Four points make three open segments: 3 * 10 samples plus one for the far end.
  EXPECT_EQ(path.samples().size(), 31u);
  path.Build(PathType::CatmullRom, kZigZag, true, 4);
  // Closing adds a fourth segment: 4 * 4 samples plus one back at the start.
  EXPECT_EQ(path.samples().size(), 17u);
  path.Build(PathType::Linear, kZigZag, false, 10);
  EXPECT_EQ(path.samples().size(), kZigZag.size()) << "straight segments need no extra samples";
}

TEST(Path, DegenerateInputsGiveAStandingPoint) {
  Path path;
  path.Build(PathType::CatmullRom, {}, false);
  ExpectNear(path.PointAt(0.5f), {0, 0, 0});
  const std::vector<glm::vec3> one = {{1, 2, 0}};
  path.Build(PathType::CatmullRom, one, true);
  ExpectNear(path.PointAt(0.5f), one[0]);
  EXPECT_EQ(path.DirectionAt(0.5f, 0.1f), glm::vec3(0));
  // Points after the last complete Bézier segment are left out.
  const std::vector<glm::vec3> ragged = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {5, 5, 0}};
  // One segment uses four points, so the fifth cannot begin another and the path ends at the
  // fourth.
  path.Build(PathType::CubicBezier, ragged, false);
  ExpectNear(path.PointAt(1), {1, 0, 0});
}

TEST(Path, DirectionLooksAlongTheWayOfTravel) {
  const std::vector<glm::vec3> line = {{0, 0, 0}, {4, 0, 0}};
  Path path;
  path.Build(PathType::Linear, line, false);
  EXPECT_GT(path.DirectionAt(0.5f, 0.1f).x, 0);
  EXPECT_LT(path.DirectionAt(0.5f, -0.1f).x, 0);
  EXPECT_GT(path.DirectionAt(1, 0.1f).x, 0) << "at the end it still faces forward";
  EXPECT_LT(path.DirectionAt(0, -0.1f).x, 0);
}

}  // namespace
}  // namespace engine
