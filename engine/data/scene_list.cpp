/*
 * Reads the scene names out of the list document and maps between name and index. The position in
 * names_ is the scene's index, so IndexOf and NameAt are inverse lookups on the same vector.
 */
#include "engine/data/scene_list.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/data/content_document.h"
#include "engine/data/content_files.h"
#include "engine/data/document_cache.h"
#include "engine/data/load_report.h"

namespace engine {

SceneList SceneList::Read(LoadReport& report) {
  SceneList list;
  std::shared_ptr<const ContentDocument> document = DocumentCache::Get(ResourceFile("scenes", "list"), report);
  if (!document) return list;
  const Json& root = document->root();
  // Only an object can be searched by key; for another kind of root the end iterator stands in,
  // and the is_object test below rejects it before it is dereferenced.
  const auto scenes = root.is_object() ? root.find("scenes") : root.end();
  if (!root.is_object() || scenes == root.end() || !scenes->is_array()) {
    report.Error(document->name(), JsonPath().Key("scenes"), "expected the scene names: \"scenes\": [\"Loading\", ...]");
    return list;
  }
  for (size_t i = 0; i < scenes->size(); ++i) {
    const Json& name = (*scenes)[i];
    if (name.is_string() && !ResourceFile("scenes", name.get<std::string>()).empty())
      list.names_.push_back(name.get<std::string>());
    else
      report.Error(document->name(), JsonPath().Key("scenes").Index(i),
                   "expected a scene name (a file name in content/scenes, without \".json\")");
  }
  return list;
}

int SceneList::IndexOf(std::string_view name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

std::string SceneList::NameAt(int index) const {
  // The range check comes before the cast, so a negative index such as IndexOf's -1 gives an empty
  // name.
  return index >= 0 && index < size() ? names_[static_cast<size_t>(index)] : std::string();
}

}  // namespace engine
