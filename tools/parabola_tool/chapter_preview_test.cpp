#include "tools/parabola_tool/chapter_preview.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/testing/scoped_temp_dir.h"

namespace tool {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The chapter cards' pictures as the main scene lists them.
std::vector<std::string> ScenePreviews() {
  std::ifstream in(fs::path(PARABOLA_CONTENT_DIR) / "scenes/Main.json");
  const nlohmann::json scene = nlohmann::json::parse(in, nullptr, true, true);
  for (const auto& object : scene["objects"])
    if (object.value("name", "") == "PreviewData") return object["components"][0]["listPreview"];
  return {};
}

// A chapter card shows its first level as the level is now: the shipped picture of every chapter
// whose first level exists is the one the tool draws today, and the scene shows it.
TEST(ChapterPreviewTest, EveryMadeChapterShowsAnUpToDatePictureOfItsFirstLevel) {
  const fs::path content = PARABOLA_CONTENT_DIR;
  const std::vector<std::string> listed = ScenePreviews();
  ASSERT_EQ(listed.size(), static_cast<size_t>(ChapterPreview::kChapters));
  engine::testing::ScopedTempDir out;
  for (int chapter = 1; chapter <= ChapterPreview::kChapters; ++chapter) {
    const std::string picture = "previews/chapter_" + std::to_string(chapter) + ".png";
    const bool made = fs::exists(content / "levels" / (ChapterPreview::LevelName(chapter, 0) + ".json"));
    if (!made) {
      EXPECT_NE(listed[chapter - 1], picture) << "chapter " << chapter << " has no first level to show";
      continue;
    }
    EXPECT_EQ(listed[chapter - 1], picture) << "chapter " << chapter << ": list its picture in the scene's PreviewData";
    const fs::path drawn = out.path() / ("chapter_" + std::to_string(chapter) + ".png");
    std::string error;
    ASSERT_TRUE(ChapterPreview::RenderCard(chapter, drawn, error)) << error;
    EXPECT_TRUE(Bytes(drawn) == Bytes(content / "sprites" / picture))
        << "chapter " << chapter << ": its first level changed; run scripts/render-chapter-previews";
  }
}

}  // namespace
}  // namespace tool
