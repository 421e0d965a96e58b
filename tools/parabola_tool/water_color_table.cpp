/*
 * Finds the size of the water colour table by searching a scene document for the first
 * "waterColors" array, wherever it is nested.
 */
#include "tools/parabola_tool/water_color_table.h"

#include <nlohmann/json.hpp>

#include "engine/data/content_document.h"
#include "engine/data/load_report.h"

namespace tool {
namespace {
// Depth first: an object's own array wins over those in its children. An empty array gives 0,
// which differs from the empty optional for no array.
std::optional<int> FindList(const nlohmann::ordered_json& node) {
  if (node.is_object()) {
    auto found = node.find("waterColors");
    if (found != node.end() && found->is_array()) return static_cast<int>(found->size());
  }
  if (node.is_structured())
    for (const auto& child : node)
      if (std::optional<int> count = FindList(child)) return count;
  return std::nullopt;
}
}  // namespace

std::optional<int> WaterColorTable::CountIn(const std::filesystem::path& scene) {
  if (!std::filesystem::exists(scene)) return std::nullopt;
  engine::LoadReport report;
  std::shared_ptr<const engine::ContentDocument> document = engine::ContentDocument::Read(scene, report);
  return document ? FindList(document->root()) : std::nullopt;
}

}  // namespace tool
