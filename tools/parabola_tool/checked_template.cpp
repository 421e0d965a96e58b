/*
 * Collects the faults and warnings that checks find in one level template and gives each a place
 * in its JSON. Reports on an object look that place up in the paths built by the constructor;
 * reports on a field use the index of the LevelMap entry found there too. Both end up in one list,
 * in the order they were made.
 */
#include "tools/parabola_tool/checked_template.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/data/json_path.h"
#include "game/round/level_map.h"

namespace tool {
namespace {
// Index of the first LevelMap entry in the root's "components", or -1 when the document is not an
// object, has no such array or lists no LevelMap.
int LevelMapEntry(const nlohmann::ordered_json& document) {
  if (!document.is_object() || !document.contains("components") || !document["components"].is_array()) return -1;
  const auto& list = document["components"];
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].is_object() && list[i].value("type", "") == game::LevelMap::kTypeName) return static_cast<int>(i);
  return -1;
}
}  // namespace

// The document and the tree are kept by reference, so both must outlive this object.
CheckedTemplate::CheckedTemplate(std::string file, const nlohmann::ordered_json& document,
                                 const engine::GameObject& root)
    : file_(std::move(file)),
      document_(document),
      root_(root),
      levelMap_(root.GetComponent<game::LevelMap>()),
      paths_(document, root),
      levelMapEntry_(LevelMapEntry(document)) {}

void CheckedTemplate::ReportAt(const engine::GameObject& object, std::string what) {
  Report(paths_.Of(&object), std::move(what));
}

void CheckedTemplate::WarnAt(const engine::GameObject& object, std::string what) {
  problems_.push_back({file_, paths_.Of(&object), std::move(what), true});
}

void CheckedTemplate::ReportField(const char* field, std::string what) {
  if (levelMapEntry_ < 0) {
    Report(engine::JsonPath().Key("components").text(), std::move(what));
    return;
  }
  // A found index proves that "components" is an array holding this entry, which the unchecked
  // lookups on the const document below rely on.
  const auto index = static_cast<size_t>(levelMapEntry_);
  const engine::JsonPath entry = engine::JsonPath().Key("components").Index(index);
  const bool written = document_["components"][index].contains(field);
  Report((written ? entry.Key(field) : entry).text(), std::move(what));
}

void CheckedTemplate::Report(std::string path, std::string what) {
  problems_.push_back({file_, std::move(path), std::move(what)});
}

}  // namespace tool
