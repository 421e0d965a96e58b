#pragma once
// What a level template is made of, read from its file: its rule, the balls it offers and the
// mechanisms it uses (the prefabs it places, beyond the balls and the ground every level has).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tool {

struct LevelFacts {
  std::string mode;  // "MODE1"…
  int balls = 0;
  std::vector<std::string> mechanisms;  // prefab names in name order, each once: "Portals/PortalPair"

  // Nothing, with `error` naming the file, when the template cannot be read.
  static std::optional<LevelFacts> OfLevel(const std::string& level, std::string& error);
  static LevelFacts OfDocument(const nlohmann::ordered_json& document);
};

}  // namespace tool
