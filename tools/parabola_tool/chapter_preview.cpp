/*
 * Renders a chapter's levels to temporary PNG files and composes them into one image, either a
 * grid of the whole chapter or a card made from its first level. Both entry points go through
 * RenderLevels, which rejects a bad chapter number or missing templates before it draws anything.
 * Failures come back as false with a message in the error argument, and the temporary folder goes
 * away on every return path.
 */
#include "tools/parabola_tool/chapter_preview.h"

#include <unistd.h>

#include <vector>

#include "engine/platform/content_dir.h"
#include "tools/parabola_tool/level_picture.h"

namespace tool {
namespace {
// A folder of its own for the level pictures, removed when the preview is done.
class ScratchFolder {
 public:
  // The process id keeps previews running in separate processes apart. Two of these alive in one
  // process would share a folder, and the first to go would delete the other's pictures.
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() / ("parabola-preview-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // The overload taking an error code keeps a failed removal from throwing out of the
    // destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Chapters count from 1 and indexes from 0, while level numbers run on across chapters: chapter 1,
// index 0 is level 1, and chapter 2 starts at kLevelsPerChapter + 1.
int LevelNumber(int chapter, int index) { return (chapter - 1) * ChapterPreview::kLevelsPerChapter + index + 1; }

bool TemplateExists(int number) {
  return std::filesystem::is_regular_file(engine::ContentDir() / "levels" / "Normal" /
                                          ("Level " + std::to_string(number) + ".json"));
}

// "6-8, 11" for the numbers 6, 7, 8 and 11.
std::string Ranges(const std::vector<int>& numbers) {
  std::string text;
  // Each pass consumes one run of consecutive numbers, so the input must be ascending. For 6, 7,
  // 8, 11 the first pass stops at index 2 and writes "6-8"; the next starts at index 3 and writes
  // "11" alone.
  for (size_t i = 0; i < numbers.size();) {
    size_t end = i;
    while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1) ++end;
    if (!text.empty()) text += ", ";
    text += std::to_string(numbers[i]);
    if (end > i) text += "-" + std::to_string(numbers[end]);
    i = end + 1;
  }
  return text;
}
}  // namespace

std::string ChapterPreview::LevelName(int chapter, int index) {
  return "Normal/Level " + std::to_string(LevelNumber(chapter, index));
}

std::string ChapterPreview::MissingTemplates(int chapter, int levels) {
  std::vector<int> missing;
  for (int i = 0; i < levels; ++i)
    if (!TemplateExists(LevelNumber(chapter, i))) missing.push_back(LevelNumber(chapter, i));
  if (missing.empty()) return {};
  return "chapter " + std::to_string(chapter) + " has no template for " +
         (missing.size() == 1 ? "level " : "levels ") + Ranges(missing) + " (content/levels/Normal/Level N.json)";
}

bool ChapterPreview::RenderLevels(int chapter, int levels, const std::filesystem::path& scratch,
                                  std::vector<std::filesystem::path>& pictures, std::string& error) {
  if (chapter < 1 || chapter > kChapters) {
    error = "chapter " + std::to_string(chapter) + " does not exist; chapters are 1 to " + std::to_string(kChapters);
    return false;
  }
  // All templates are looked up before the first render, so the message names every gap at once
  // and no rendering is wasted.
  error = MissingTemplates(chapter, levels);
  if (!error.empty()) return false;
  for (int i = 0; i < levels; ++i) {
    const std::string level = LevelName(chapter, i);
    // Pictures are appended in level order, which is the order they are handed to the montage.
    pictures.push_back(scratch / ("level-" + std::to_string(i) + ".png"));
    if (!LevelPicture::Render(level, pictures.back())) {
      error = level + ": the level's picture could not be made (see above)";
      return false;
    }
  }
  return true;
}

bool ChapterPreview::Render(int chapter, const std::filesystem::path& out, std::string& error) {
  ScratchFolder scratch;
  std::vector<std::filesystem::path> pictures;
  // Composing runs only if every level rendered, and finishes before the scratch folder is
  // destroyed with the files it reads.
  return RenderLevels(chapter, kLevelsPerChapter, scratch.path(), pictures, error) &&
         engine::PngMontage::Compose(pictures, kColumns, kTileSize, out, error);
}

bool ChapterPreview::RenderCard(int chapter, const std::filesystem::path& out, std::string& error) {
  ScratchFolder scratch;
  std::vector<std::filesystem::path> pictures;
  // Asks for one level, so later levels of the chapter may still lack templates.
  return RenderLevels(chapter, 1, scratch.path(), pictures, error) &&
         engine::PngMontage::Compose(pictures, 1, kCardSize, out, error, kCardBand);
}

}  // namespace tool
