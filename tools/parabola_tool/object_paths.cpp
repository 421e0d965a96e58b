#include "tools/parabola_tool/object_paths.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/data/json_path.h"

namespace tool {

ObjectPaths::ObjectPaths(const nlohmann::ordered_json& document, const engine::GameObject& root) {
  Walk(document, engine::JsonPath(), root);
}

std::string ObjectPaths::Of(const engine::GameObject* object) const {
  auto found = paths_.find(object);
  return found == paths_.end() ? "/" : found->second;
}

// A plain object's children match its "children" entries one to one. An instance's children
// are the prefab's own first, then the entries it adds. When the counts disagree (the loader
// left a bad child out) the children are reported at the parent.
void ObjectPaths::Walk(const nlohmann::ordered_json& node, const engine::JsonPath& at,
                       const engine::GameObject& object) {
  const std::string here = at.text();
  paths_[&object] = here;
  const engine::Transform& transform = *object.transform();
  const int built = transform.childCount();
  const bool listed = node.is_object() && node.contains("children") && node["children"].is_array();
  const int written = listed ? static_cast<int>(node["children"].size()) : 0;
  const bool instance = node.is_object() && node.contains("prefab");
  const int fromPrefab = instance ? built - written : 0;
  if (fromPrefab < 0 || (!instance && built != written)) {
    for (int i = 0; i < built; ++i) MarkSubtree(*transform.GetChild(i)->gameObject(), here);
    return;
  }
  for (int i = 0; i < fromPrefab; ++i) MarkSubtree(*transform.GetChild(i)->gameObject(), here);
  for (int j = 0; j < written; ++j) {
    const auto index = static_cast<size_t>(j);
    Walk(node["children"][index], at.Key("children").Index(index), *transform.GetChild(fromPrefab + j)->gameObject());
  }
}

void ObjectPaths::MarkSubtree(const engine::GameObject& object, const std::string& path) {
  paths_[&object] = path;
  const engine::Transform& transform = *object.transform();
  for (int i = 0; i < transform.childCount(); ++i) MarkSubtree(*transform.GetChild(i)->gameObject(), path);
}

}  // namespace tool
