#pragma once
// The scenes the game can load, by index: content/scenes/list.json holds
// {"scenes": ["Loading", "Main"]}, and scene i is content/scenes/<name>.json.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LoadReport;

class SceneList {
 public:
  // Reads the list (parsed once); problems are reported and give an empty list.
  static SceneList Read(LoadReport& report);

  int size() const { return static_cast<int>(names_.size()); }
  // -1 when no scene has that name.
  int IndexOf(std::string_view name) const;
  // Empty when the index is out of range.
  std::string NameAt(int index) const;

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
