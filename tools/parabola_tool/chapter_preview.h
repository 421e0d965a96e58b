#pragma once
// Pictures of a chapter drawn from its level templates: the contact sheet of the start pictures
// of its twelve normal levels (four columns, three rows), and the picture its chapter card shows
// (PreviewData): the play area of its first level at the start, without the HUD above it.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/backends/sdl/png_montage.h"

namespace tool {

class ChapterPreview {
 public:
  static constexpr int kLevelsPerChapter = 12;
  static constexpr int kChapters = 15;
  static constexpr int kColumns = 4;
  static constexpr glm::ivec2 kTileSize{270, 480};
  // The card's picture window (280 x 228 canvas pixels) at twice its size, for sharp screens.
  static constexpr glm::ivec2 kCardSize{560, 456};
  // The band of a level's 1080 x 1920 start picture the card shows: from below the HUD down to
  // just under the ground line, where levels put their props, with the window's proportions.
  static constexpr engine::PngMontage::Area kCardBand{{0, 900}, {1080, 880}};

  // "Normal/Level 13" for chapter 2, index 0.
  static std::string LevelName(int chapter, int index);

  // What is missing among the templates of the chapter's first `levels` levels ("chapter 2 has
  // no template for levels 13-15, 20 (...)"), or "" when all are there.
  static std::string MissingTemplates(int chapter, int levels);

  // False, with `error` saying what and where, for a chapter outside 1 to 15, missing templates, a level that
  // does not render, or a PNG that cannot be written.
  static bool Render(int chapter, const std::filesystem::path& out, std::string& error);
  // The chapter card's picture; false, with `error`, as Render.
  static bool RenderCard(int chapter, const std::filesystem::path& out, std::string& error);

 private:
  // The start picture of each of `levels` (indexes in the chapter) into `scratch`.
  static bool RenderLevels(int chapter, int levels, const std::filesystem::path& scratch,
                           std::vector<std::filesystem::path>& pictures, std::string& error);
};

}  // namespace tool
