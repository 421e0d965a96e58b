/*
 * Checks that a level picture is written for a level that starts, and that a failed render leaves
 * the output directory as it was. The chapter preview is tested here for its refusals and its
 * level names, which need no rendering. The fixture's content supplies the levels, and pictures go
 * to a temporary directory made for each test.
 */
#include "tools/parabola_tool/level_picture.h"

#include <gtest/gtest.h>

#include "engine/platform/testing/scoped_temp_dir.h"
#include "tools/parabola_tool/chapter_preview.h"
#include "tools/parabola_tool/test_fixture_content.h"

namespace tool {
namespace {

class LevelPictureTest : public ::testing::Test {
 protected:
  // The expected messages below depend on this content having levels 1 to 5 of chapter 1 and none
  // of chapter 2.
  testing::FixtureContent content;
  engine::testing::ScopedTempDir out;
};

TEST_F(LevelPictureTest, WritesAPngOfTheStartedLevel) {
  const std::filesystem::path png = out.path() / "level.png";
  ASSERT_TRUE(LevelPicture::Render("Normal/Level 1", png));
  ASSERT_TRUE(std::filesystem::exists(png));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST_F(LevelPictureTest, LevelThatDoesNotStartLeavesNoFileBehind) {
  const std::filesystem::path png = out.path() / "none.png";
  EXPECT_FALSE(LevelPicture::Render("Normal/Level 40", png));
  EXPECT_FALSE(std::filesystem::exists(png));
  // An empty directory shows that the draft drawn beside the target was removed too, not just that
  // the target is absent.
  EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

// The good picture must outlast a later failure at the same path, because the draft replaces it
// only after a successful run.
TEST_F(LevelPictureTest, FailedRenderKeepsThePictureAlreadyThere) {
  const std::filesystem::path png = out.path() / "level.png";
  ASSERT_TRUE(LevelPicture::Render("Normal/Level 1", png));
  const auto size = std::filesystem::file_size(png);
  EXPECT_FALSE(LevelPicture::Render("Normal/Level 40", png));
  EXPECT_EQ(std::filesystem::file_size(png), size);
}

TEST_F(LevelPictureTest, ChapterPreviewNamesTheMissingTemplates) {
  std::string error;
  EXPECT_FALSE(ChapterPreview::Render(1, out.path() / "chapter.png", error));
  EXPECT_EQ(error, "chapter 1 has no template for levels 6-12 (content/levels/Normal/Level N.json)");
  EXPECT_FALSE(ChapterPreview::Render(2, out.path() / "chapter.png", error));
  EXPECT_EQ(error, "chapter 2 has no template for levels 13-24 (content/levels/Normal/Level N.json)");
  std::filesystem::remove(content.dir() / "levels" / "Normal" / "Level 3.json");
  // With level 3 removed, a single gap is worded "level 3" rather than as a range, and levels 6 to
  // 12 go unmentioned because just the first five are asked for.
  EXPECT_EQ(ChapterPreview::MissingTemplates(1, 5), "chapter 1 has no template for level 3 (content/levels/Normal/Level N.json)");
  EXPECT_FALSE(ChapterPreview::Render(16, out.path() / "chapter.png", error));
  EXPECT_EQ(error, "chapter 16 does not exist; chapters are 1 to 15");
  // The three refused renders above were all given this path.
  EXPECT_FALSE(std::filesystem::exists(out.path() / "chapter.png"));
}

TEST(ChapterPreviewTest, ChapterLevelsAreTheTwelveOfTheChapter) {
  EXPECT_EQ(ChapterPreview::LevelName(1, 0), "Normal/Level 1");
  // Index 11 of chapter 2 is (2 - 1) * 12 + 11 + 1 = 24, the chapter's last level.
  EXPECT_EQ(ChapterPreview::LevelName(2, 11), "Normal/Level 24");
}

}  // namespace
}  // namespace tool
