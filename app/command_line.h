#pragma once
// The game's command line.
//
//   parabola [--headless] [--level "Normal/Level 3"] [--replay FILE] [--dump-state OUT]
//            [--prefs DB] [--frames N] [--screenshot OUT.png] [--seed N]
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string level;       // start this level the way a level button does
  std::string replay;      // play this replay file
  std::string dumpState;   // write the state dump here when the run ends
  std::string prefs;       // the prefs database (default: the user's data folder)
  std::string screenshot;  // write a PNG of the last frame here
  int frames = -1;         // stop after this many frames (headless runs default to one replay or 120)
  std::optional<int> seed;

  // Reads the arguments after the program name; on a mistake returns nothing and sets `error`.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};

}  // namespace app
