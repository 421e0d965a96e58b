#pragma once
// `parabola-tool solve NAME... [--replay-out DIR] [--jobs N]`: solves each normal level
// ("Normal/Level 7") on N threads of this process (the levels and their throws share them, each
// throw in a world of its own), prints one line per level and writes each winning replay to DIR
// as "Normal-Level 7.json". Exit status 0 when every level was solved, 1 when one was not, 2 for
// arguments it does not understand.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/parabola_tool/solve_result.h"

namespace tool {

class SolveCommand {
 public:
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

  // One level's outcome: the solver's result, or why there is none.
  struct Solved {
    std::optional<SolveResult> result;
    std::string failure;
  };
  // Solves the levels on `jobs` threads, in the order given; with `replayOut`, writes each
  // winning replay there.
  static std::vector<Solved> SolveLevels(const std::vector<std::string>& levels, int jobs,
                                         const std::filesystem::path& replayOut);

  // "Normal/Level 7" → "Normal-Level 7.json".
  static std::string ReplayFileName(const std::string& level);
};

}  // namespace tool
