#pragma once
// The preview picture of a chapter for PreviewData: the start pictures of the chapter's twelve
// normal levels in a grid of four columns and three rows.
#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

namespace tool {

class ChapterPreview {
 public:
  static constexpr int kLevelsPerChapter = 12;
  static constexpr int kChapters = 15;
  static constexpr int kColumns = 4;
  static constexpr glm::ivec2 kTileSize{270, 480};

  // "Normal/Level 13" for chapter 2, index 0.
  static std::string LevelName(int chapter, int index);

  // False, with `error` saying what and where, for a chapter outside 1 to 15, a level that
  // does not render, or a PNG that cannot be written.
  static bool Render(int chapter, const std::filesystem::path& out, std::string& error);
};

}  // namespace tool
