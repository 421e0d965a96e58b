/*
 * Expands a folder, a file inside that folder and a path that does not exist in one call.
 */
#include "tools/parabola_tool/template_files.h"

#include <gtest/gtest.h>

namespace tool {
namespace {

TEST(TemplateFilesTest, FoldersGiveTheirJsonFilesInNameOrderEachOnce) {
  const std::filesystem::path data = PARABOLA_TEST_DATA_DIR;
  std::vector<std::string> missing;
  const std::vector<std::filesystem::path> files =
      TemplateFiles::Expand({data / "scenes", data / "scenes/with_water.json", data / "nowhere"}, missing);
  // with_water.json is found twice, through its folder and by name, but is listed once.
  EXPECT_EQ(files, (std::vector<std::filesystem::path>{data / "scenes/with_water.json", data / "scenes/without_water.json"}));
  EXPECT_EQ(missing, std::vector<std::string>{(data / "nowhere").string()});
}

}  // namespace
}  // namespace tool
