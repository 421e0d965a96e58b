/*
 * Expands files and folders into one sorted list without repeats. Folders are searched at every
 * depth for .json files, while a file named directly is taken whatever its extension.
 */
#include "tools/parabola_tool/template_files.h"

#include <algorithm>

namespace tool {
namespace {
void AddFolder(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
}
}  // namespace

std::vector<std::filesystem::path> TemplateFiles::Expand(const std::vector<std::filesystem::path>& paths,
                                                         std::vector<std::string>& missing) {
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path& path : paths) {
    // With an error code these tests return false instead of throwing, so an unreadable path ends
    // up in `missing`.
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
      AddFolder(path, files);
    else if (std::filesystem::is_regular_file(path, error))
      files.push_back(path);
    else
      missing.push_back(path.string());
  }
  // unique drops only neighbours that are equal, so the sort has to come first.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

}  // namespace tool
