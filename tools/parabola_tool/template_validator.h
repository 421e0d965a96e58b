#pragma once
// Loads level templates with the game's own reader and checks each one: every loader message
// (bad JSON, unknown components or fields, prefabs that cannot be loaded), the child layout and
// the authored ranges. Each fault is one Problem naming the file, the JSON path and what is wrong.
#include <filesystem>
#include <optional>
#include <vector>

#include "tools/parabola_tool/authored_range_check.h"
#include "tools/parabola_tool/problem.h"

namespace engine {
class World;
}

namespace tool {

class TemplateValidator {
 public:
  // `waterColorCount`: entries in the water colour table, when it is known.
  TemplateValidator(engine::World& world, std::optional<int> waterColorCount);

  std::vector<Problem> Validate(const std::filesystem::path& file) const;

 private:
  engine::World& world_;
  AuthoredRangeCheck ranges_;
};

}  // namespace tool
