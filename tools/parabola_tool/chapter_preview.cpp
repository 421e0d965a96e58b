#include "tools/parabola_tool/chapter_preview.h"

#include <unistd.h>

#include <vector>

#include "tools/parabola_tool/level_picture.h"

namespace tool {
namespace {
// A folder of its own for the level pictures, removed when the preview is done.
class ScratchFolder {
 public:
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() / ("parabola-preview-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
}  // namespace

std::string ChapterPreview::LevelName(int chapter, int index) {
  return "Normal/Level " + std::to_string((chapter - 1) * kLevelsPerChapter + index + 1);
}

bool ChapterPreview::RenderLevels(int chapter, int levels, const std::filesystem::path& scratch,
                                  std::vector<std::filesystem::path>& pictures, std::string& error) {
  if (chapter < 1 || chapter > kChapters) {
    error = "chapter " + std::to_string(chapter) + " does not exist; chapters are 1 to " + std::to_string(kChapters);
    return false;
  }
  for (int i = 0; i < levels; ++i) {
    const std::string level = LevelName(chapter, i);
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
  return RenderLevels(chapter, kLevelsPerChapter, scratch.path(), pictures, error) &&
         engine::PngMontage::Compose(pictures, kColumns, kTileSize, out, error);
}

bool ChapterPreview::RenderCard(int chapter, const std::filesystem::path& out, std::string& error) {
  ScratchFolder scratch;
  std::vector<std::filesystem::path> pictures;
  return RenderLevels(chapter, 1, scratch.path(), pictures, error) &&
         engine::PngMontage::Compose(pictures, 1, kCardSize, out, error, kCardBand);
}

}  // namespace tool
