/*
 * Expands the requested paths into template files, validates them one after another in a shared
 * world, and reduces the findings to printed lines, a summary and an exit status. Paths that
 * cannot be found are reported first and count as problems, while the remaining files are still
 * checked.
 */
#include "tools/parabola_tool/validate_command.h"

#include "engine/core/world.h"
#include "engine/platform/content_dir.h"
#include "game/shared/modes.h"
#include "tools/parabola_tool/template_files.h"
#include "tools/parabola_tool/template_validator.h"
#include "tools/parabola_tool/water_color_table.h"

namespace tool {

namespace {
// The level lists the game loads from: content/levels/<list> for each list that exists. Files
// beside them (the empty level designers copy) are not levels.
std::vector<std::filesystem::path> LevelLists() {
  std::vector<std::filesystem::path> lists;
  for (game::GameModeNew list : {game::GameModeNew::Normal, game::GameModeNew::BottleGlass,
                                 game::GameModeNew::TimeLimit, game::GameModeNew::Endless}) {
    const std::filesystem::path folder = engine::ContentDir() / "levels" / game::ToString(list);
    if (std::filesystem::is_directory(folder)) lists.push_back(folder);
  }
  return lists;
}

// Adds a plain "s" unless the count is 1: "0 problems", "1 problem", "2 problems".
std::string Counted(size_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}
}  // namespace

int ValidateCommand::Run(const std::vector<std::string>& paths, std::ostream& out) {
  std::vector<std::filesystem::path> roots(paths.begin(), paths.end());
  if (roots.empty()) roots = LevelLists();
  std::vector<std::string> missing;
  const std::vector<std::filesystem::path> files = TemplateFiles::Expand(roots, missing);
  for (const std::string& path : missing) out << path << ": no such file or folder\n";

  engine::World world;
  // The table size comes from the main scene. When it cannot be read there, the validator receives
  // an empty optional.
  const TemplateValidator validator(world, WaterColorTable::CountIn(engine::ContentDir() / "scenes" / "Main.json"));
  // Starts from the missing paths, so a mistyped path alone makes the run fail.
  size_t problems = missing.size();
  size_t warnings = 0;
  for (const std::filesystem::path& file : files)
    for (const Problem& problem : validator.Validate(file)) {
      out << problem.Line() << '\n';
      // The conditional yields the counter itself, so exactly one of the two is raised.
      ++(problem.warning ? warnings : problems);
    }
  out << files.size() << " templates checked, " << Counted(problems, "problem");
  if (warnings > 0) out << ", " << Counted(warnings, "warning");
  out << '\n';
  return problems == 0 ? 0 : 1;
}

}  // namespace tool
