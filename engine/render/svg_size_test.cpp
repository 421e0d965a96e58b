#include "engine/render/svg_size.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(SvgDeclaredSize, ReadsTheRootSizeOrItsViewBox) {
  struct Case {
    std::string svg;
    std::optional<glm::vec2> size;
  };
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

}  // namespace
}  // namespace engine
