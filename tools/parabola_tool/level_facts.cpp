/*
 * Reads a level's rule, ball count and mechanisms straight from the template's JSON, without
 * building the level. The rule and the balls come from the root's LevelMap entry, the mechanisms
 * from a walk over the whole document. Reading from disk ends in the same extraction as a document
 * already in memory.
 */
#include "tools/parabola_tool/level_facts.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/data/content_document.h"
#include "engine/data/load_report.h"
#include "engine/platform/content_dir.h"
#include "game/round/level_map.h"

namespace tool {
namespace {
// Prefabs every level places; they say nothing about what the level asks.
bool IsFurniture(const std::string& prefab) { return prefab == "Ball/Ball" || prefab == "Ground/Ground"; }

// Furniture is left out by name, but the walk still goes into its node. Going through all values,
// not just "children", also finds prefabs placed inside "overrides".
void CollectPrefabs(const nlohmann::ordered_json& node, std::set<std::string>& prefabs) {
  if (node.is_object()) {
    if (const auto it = node.find("prefab"); it != node.end() && it->is_string() && !IsFurniture(*it))
      prefabs.insert(it->get<std::string>());
    for (const auto& [key, value] : node.items()) CollectPrefabs(value, prefabs);
  } else if (node.is_array()) {
    for (const auto& value : node) CollectPrefabs(value, prefabs);
  }
}

// The pointer leads into `document` and is valid no longer than it; null when there is no LevelMap
// entry.
const nlohmann::ordered_json* LevelMapEntry(const nlohmann::ordered_json& document) {
  if (!document.is_object() || !document.contains("components") || !document["components"].is_array()) return nullptr;
  for (const auto& entry : document["components"])
    if (entry.is_object() && entry.value("type", "") == game::LevelMap::kTypeName) return &entry;
  return nullptr;
}
}  // namespace

LevelFacts LevelFacts::OfDocument(const nlohmann::ordered_json& document) {
  LevelFacts facts;  // a field left out keeps LevelMap's default: MODE1, one ball
  facts.mode = game::ToString(game::MODE::MODE1);
  facts.balls = 1;
  if (const nlohmann::ordered_json* map = LevelMapEntry(document)) {
    // A field of the wrong type is treated like one left out, so the default above stays.
    if (map->contains("gamemode") && (*map)["gamemode"].is_string()) facts.mode = (*map)["gamemode"];
    if (map->contains("numberOfBall") && (*map)["numberOfBall"].is_number_integer()) facts.balls = (*map)["numberOfBall"];
  }
  std::set<std::string> prefabs;
  CollectPrefabs(document, prefabs);
  // The set has already dropped repeats and sorted the names, which gives the order the header
  // promises.
  facts.mechanisms.assign(prefabs.begin(), prefabs.end());
  return facts;
}

std::optional<LevelFacts> LevelFacts::OfLevel(const std::string& level, std::string& error) {
  engine::LoadReport report;
  const std::filesystem::path file = engine::ContentDir() / "levels" / (level + ".json");
  const std::shared_ptr<const engine::ContentDocument> document = engine::ContentDocument::Read(file, report);
  if (!document) {
    // The first message in the report is used; the fallback makes sure the error still names the
    // file when the report is empty.
    error = report.messages().empty() ? file.string() + ": cannot be read" : report.messages().front().text;
    return std::nullopt;
  }
  return OfDocument(document->root());
}

}  // namespace tool
