/*
 * Checks the declared size and the raster size against tables of input and expected result, where
 * an empty optional means the input must be refused. A failing row prints its input, so it can be
 * told from its neighbours.
 */
#include "engine/render/svg_size.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>

namespace engine {
namespace {

TEST(SvgDeclaredSize, ReadsTheRootSizeOrItsViewBox) {
  struct Case {
    std::string svg;
    std::optional<glm::vec2> size;
  };
  // The second row mixes single quotes, a fraction, "px" and spaces around the equals sign. The
  // row with a zero width has no viewBox and gives nothing.
  const Case cases[] = {
      {R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="30" height="20" viewBox="0 0 60 40">)",
       glm::vec2(30, 20)},
      {R"(<svg width='12.5px' height = "8px">)", glm::vec2(12.5f, 8)},
      // Only the root's own attributes count, not a stroke width or a child's size.
      {R"(<svg stroke-width="3" viewBox="0,0 64 32"><rect width="5" height="5"/></svg>)", glm::vec2(64, 32)},
      // Units the reader would convert fall back to the viewBox.
      {R"(<svg width="2cm" height="1cm" viewBox="0 0 80 40">)", glm::vec2(80, 40)},
      {R"(<svg width="0" height="10">)", std::nullopt},
      {R"(<svg xmlns="http://www.w3.org/2000/svg">)", std::nullopt},
      {"not an svg at all", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SvgDeclaredSize(c.svg), c.size) << c.svg;
}

TEST(SpriteRasterSize, RoundsToWholePixelsAndRefusesSizesNoRasteriserTakes) {
  struct Case {
    glm::vec2 native;
    float scale;
    std::optional<glm::ivec2> size;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A side of 0.2 rounds to 0 and is raised to 1. 8192 is the last side accepted; 5000 passes
  // alone but not doubled to 10000. Huge, NaN and negative sides are refused even when the other
  // side is fine.
  const Case cases[] = {
      {{30, 20}, 2.f, glm::ivec2(60, 40)},
      {{0.2f, 10}, 1.f, glm::ivec2(1, 10)},
      {{8192, 1}, 1.f, glm::ivec2(8192, 1)},
      {{20000, 10}, 1.f, std::nullopt},
      {{5000, 10}, 2.f, std::nullopt},
      {{1e30f, 1e30f}, 1.f, std::nullopt},
      {{nan, 10}, 1.f, std::nullopt},
      {{10, -4}, 1.f, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SpriteRasterSize(c.native, c.scale), c.size) << c.native.x << " x " << c.native.y;
}

}  // namespace
}  // namespace engine
