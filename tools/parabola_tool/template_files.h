#pragma once
// The template files a command works on: each path given is a file, or a folder searched for
// *.json files below it; in name order, each file once.
#include <filesystem>
#include <string>
#include <vector>

namespace tool {

class TemplateFiles {
 public:
  // `missing` collects the paths that are neither a file nor a folder.
  static std::vector<std::filesystem::path> Expand(const std::vector<std::filesystem::path>& paths,
                                                   std::vector<std::string>& missing);
};

}  // namespace tool
