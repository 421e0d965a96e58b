#pragma once
// `parabola-tool report LIST|NAME... --out DIR [--jobs N]`: solves every level of the list
// ("Normal": every content/levels/Normal/Level N.json, by number) or the levels named, and writes
// DIR/levels.md (a table of each level's rule, balls, mechanisms, outcome, difficulty figure and
// solve time) and DIR/difficulty.png (the figure against the level number). Exit status 0 when
// every level was solved, 1 when one was not or a file could not be written, 2 for arguments it
// does not understand.
#include <ostream>
#include <string>
#include <vector>

namespace tool {

class ReportCommand {
 public:
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

  // The normal levels whose templates exist, by number: "Normal/Level 1", "Normal/Level 2", …
  static std::vector<std::string> NormalLevels();
};

}  // namespace tool
