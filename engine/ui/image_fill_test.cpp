/*
 * Checks ImageFill::Build by its output alone: a table of fills runs against one rectangle, and
 * total triangle area, bounding box and texture coordinates are compared with the expected ones.
 * Area shows missing or overlapping triangles, while the box shows a part on the wrong side. A
 * separate test covers the empty result.
 */
#include "engine/ui/image_fill.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Minimum, then size: x runs from -100 to 100 and y from -50 to 50. The literal numbers in the
// checks below repeat these, so change them together.
const RectTransform::Rect kRect{{-100, -50}, {200, 100}};

float Area(const std::vector<FillVertex>& v, const std::vector<std::int32_t>& idx) {
  float area = 0;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const glm::vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    // The absolute value is needed because clockwise and anticlockwise sectors wind in opposite
    // directions. Overlapping triangles count twice.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

struct Box {
  glm::vec2 min, max;
};

Box Bounds(const std::vector<FillVertex>& v) {
  // Needs at least one vertex, which holds for the table because its amounts are all above zero.
  Box b{v[0].position, v[0].position};
  for (const FillVertex& f : v) {
    b.min = glm::min(b.min, f.position);
    b.max = glm::max(b.max, f.position);
  }
  return b;
}

struct FillCase {
  const char* name;
  FillSettings fill;
  float shownShare;  // of the rectangle's area
  Box bounds;
};

class ImageFillGeometry : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillGeometry, ShowsTheRightPartOfTheRectangle) {
  const FillCase& c = GetParam();
  std::vector<FillVertex> v;
  std::vector<std::int32_t> idx;
  ImageFill::Build(kRect, c.fill, v, idx);
  // A share of 0.3 expects an area of 6000.
  EXPECT_NEAR(Area(v, idx), c.shownShare * 200 * 100, 0.1f) << c.name;
  const Box b = Bounds(v);
  EXPECT_NEAR(b.min.x, c.bounds.min.x, 1e-3) << c.name;
  EXPECT_NEAR(b.min.y, c.bounds.min.y, 1e-3) << c.name;
  EXPECT_NEAR(b.max.x, c.bounds.max.x, 1e-3) << c.name;
  EXPECT_NEAR(b.max.y, c.bounds.max.y, 1e-3) << c.name;
  // Texture coordinates follow the positions: the picture is cut, not squeezed.
  for (const FillVertex& f : v) {
    // Undoes position = min + uv · size: x = -40 must carry u = 0.3.
    EXPECT_NEAR(f.uv.x, (f.position.x + 100) / 200, 1e-4) << c.name;
    EXPECT_NEAR(f.uv.y, (f.position.y + 50) / 100, 1e-4) << c.name;
  }
}

// The radial eighth and quarter have the same box, so only the area tells them apart: the eighth
// ends exactly at the corner and covers 2500, the quarter goes on to the left edge's midpoint and
// covers 5000.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageFillGeometry,
    ::testing::Values(
        FillCase{"horizontal from the left", {FillMethod::Horizontal, 0, 0.3f}, 0.3f, {{-100, -50}, {-40, 50}}},
        FillCase{"horizontal from the right", {FillMethod::Horizontal, 1, 0.25f}, 0.25f, {{50, -50}, {100, 50}}},
        FillCase{"vertical from the bottom", {FillMethod::Vertical, 0, 0.5f}, 0.5f, {{-100, -50}, {100, 0}}},
        FillCase{"vertical from the top", {FillMethod::Vertical, 1, 0.1f}, 0.1f, {{-100, 40}, {100, 50}}},
        FillCase{"amount above one is full", {FillMethod::Vertical, 0, 3}, 1, {{-100, -50}, {100, 50}}},
        // Radial from the bottom, clockwise: to the bottom-left corner, then up the left side…
        FillCase{"radial eighth", {FillMethod::Radial360, 0, 0.125f, true}, 0.125f, {{-100, -50}, {0, 0}}},
        FillCase{"radial quarter", {FillMethod::Radial360, 0, 0.25f, true}, 0.25f, {{-100, -50}, {0, 0}}},
        FillCase{"radial half", {FillMethod::Radial360, 0, 0.5f, true}, 0.5f, {{-100, -50}, {0, 50}}},
        FillCase{"radial three eighths", {FillMethod::Radial360, 0, 0.375f, true}, 0.375f, {{-100, -50}, {0, 50}}},
        // …and counter-clockwise the other way.
        FillCase{"radial quarter anticlockwise", {FillMethod::Radial360, 0, 0.25f, false}, 0.25f, {{0, -50}, {100, 0}}},
        FillCase{"radial from the top", {FillMethod::Radial360, 2, 0.25f, true}, 0.25f, {{0, 0}, {100, 50}}},
        FillCase{"radial full", {FillMethod::Radial360, 0, 1, true}, 1, {{-100, -50}, {100, 50}}}));

TEST(ImageFillGeometry, NothingIsShownAtZero) {
  // Both vectors start filled, so the test fails if Build returns at zero before clearing them.
  std::vector<FillVertex> v{{}};
  std::vector<std::int32_t> idx{0, 0, 0};
  ImageFill::Build(kRect, {FillMethod::Radial360, 0, 0, true}, v, idx);
  EXPECT_TRUE(v.empty());
  EXPECT_TRUE(idx.empty());
}

}  // namespace
}  // namespace engine
