/*
 * Checks counting against scene files in the test data directory: a list is counted, while a scene
 * without one and a file that does not exist both give nullopt, not zero.
 */
#include "tools/parabola_tool/water_color_table.h"

#include <gtest/gtest.h>

namespace tool {
namespace {

std::filesystem::path Scene(const std::string& name) {
  return std::filesystem::path(PARABOLA_TEST_DATA_DIR) / "scenes" / (name + ".json");
}

TEST(WaterColorTableTest, CountsTheAuthoredListWhereverItSits) {
  EXPECT_EQ(WaterColorTable::CountIn(Scene("with_water")), 3);
}

TEST(WaterColorTableTest, UnknownWithoutTheListOrTheScene) {
  EXPECT_EQ(WaterColorTable::CountIn(Scene("without_water")), std::nullopt);
  EXPECT_EQ(WaterColorTable::CountIn(Scene("absent")), std::nullopt);
}

}  // namespace
}  // namespace tool
