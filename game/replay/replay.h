#pragma once
// A replay: a seed, the prefs to start from, where to start, and timed steps of input. Replays
// play a session exactly and are how scenario tests, bug reports and level checks are written.
//
//   {"seed": 7,
//    "prefs": {"int": {"CurrentLevel": 0}, "float": {}, "string": {}},
//    "start": {"level": "Normal/Level 1"}            or {"scene": "Main"} or {"scene": "Loading"},
//    "steps": [{"wait": 1.5},
//              {"drag": {"from": [0, -4], "to": [0, -6], "seconds": 0.4}},
//              {"press": [0, 0]}, {"release": [0, 0]},
//              {"click": "Canvas/GameUI/ReplayButton"},
//              {"key": "back"}, {"focus": false}, {"clock": 90}]}
//
// Positions are world coordinates unless a step says "screen": true (pixels, origin bottom-left).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

namespace game {

struct ReplayWait {
  double seconds = 0;
};
struct ReplayDrag {
  glm::vec2 from{0}, to{0};
  double seconds = 0.4;
  bool screen = false;
};
struct ReplayPointer {
  glm::vec2 at{0};
  bool down = true;  // press or release
  bool screen = false;
};
struct ReplayClick {
  std::string path;
};
struct ReplayKey {
  std::string name;  // "back"
};
struct ReplayFocus {
  bool focused = true;
};
struct ReplayClock {
  double seconds = 0;
};

using ReplayStep = std::variant<ReplayWait, ReplayDrag, ReplayPointer, ReplayClick, ReplayKey, ReplayFocus, ReplayClock>;

struct ReplayPrefs {
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> strings;
};

struct Replay {
  int seed = 0;
  ReplayPrefs prefs;
  std::string startLevel;  // "Normal/Level 1", or empty
  std::string startScene = "Main";
  std::vector<ReplayStep> steps;

  // Reads a replay; on failure returns nothing and sets `error` to a message naming `source`,
  // the step index where there is one, and what is wrong.
  static std::optional<Replay> Parse(const std::string& text, const std::string& source, std::string& error);
  static std::optional<Replay> Load(const std::filesystem::path& file, std::string& error);
  // The replay as JSON text, in the format Parse reads.
  std::string ToJson() const;
};

}  // namespace game
