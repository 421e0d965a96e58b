#pragma once
// One loaded level template as the checks see it: its file, its JSON, the built tree, the
// LevelMap on the root, where each object was written, and the problems found so far.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tools/parabola_tool/object_paths.h"
#include "tools/parabola_tool/problem.h"

namespace engine {
class GameObject;
}
namespace game {
class LevelMap;
}

namespace tool {

class CheckedTemplate {
 public:
  CheckedTemplate(std::string file, const nlohmann::ordered_json& document, const engine::GameObject& root);

  const engine::GameObject& root() const { return root_; }
  // The LevelMap on the root, or null.
  const game::LevelMap* levelMap() const { return levelMap_; }

  // Records a fault at an object of the tree.
  void ReportAt(const engine::GameObject& object, std::string what);
  // Records a warning at an object of the tree.
  void WarnAt(const engine::GameObject& object, std::string what);
  // Records a fault at a LevelMap field: the field's entry when written, else the component's.
  void ReportField(const char* field, std::string what);
  // Records a fault at a place given directly.
  void Report(std::string path, std::string what);

  std::vector<Problem>& problems() { return problems_; }

 private:
  std::string file_;
  const nlohmann::ordered_json& document_;
  const engine::GameObject& root_;
  const game::LevelMap* levelMap_;
  ObjectPaths paths_;
  int levelMapEntry_ = -1;  // index of the LevelMap entry in the root's "components"
  std::vector<Problem> problems_;
};

}  // namespace tool
