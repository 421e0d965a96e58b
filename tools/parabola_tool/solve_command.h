#pragma once
// `parabola-tool solve NAME... [--replay-out DIR] [--jobs N]`: solves each normal level
// ("Normal/Level 7") on N threads of this process (the levels and their throws share them, each
// throw in a world of its own), prints one line per level and writes each winning replay to DIR
// as "Normal-Level 7.json". Exit status 0 when every level was solved, 1 when one was not, 2 for
// arguments it does not understand.
#include <ostream>
#include <string>
#include <vector>

namespace tool {

class SolveCommand {
 public:
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

  // "Normal/Level 7" → "Normal-Level 7.json".
  static std::string ReplayFileName(const std::string& level);
};

}  // namespace tool
