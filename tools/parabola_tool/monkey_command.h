#pragma once
// `parabola-tool monkey --seed N --rounds R [--out FILE]`: plays the game from the loading
// screen with random input, checking the invariants after every step; on a failure writes the
// shrunk replay that reproduces it (play it with `parabola --headless --replay FILE`).
#include <ostream>
#include <string>
#include <vector>

namespace tool {

class MonkeyCommand {
 public:
  // 0 when every step held; 1 on a failure (the replay written); 2 for arguments it does not
  // understand.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace tool
