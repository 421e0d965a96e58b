#pragma once
// Plays one candidate throw from the level's start in a fresh session: the throws chosen before
// it, then this one, then watches the round until it is won or lost or the thrown ball has come
// to rest or left play. Everything goes through a replay, so a chosen throw plays back the same.
#include <string>
#include <vector>

#include "game/replay/replay.h"
#include "tools/parabola_tool/throw_vector.h"

namespace tool {

struct TrialResult {
  bool started = false;  // the level started in the session
  int reached = 0;       // targets reached when the trial ended
  int switches = 0;      // door buttons pressed when the trial ended (a gate opened is headway)
  bool won = false;
  bool lost = false;
  float closest = 1e9f;  // nearest the thrown ball came to a target still open
  int watchedFrames = 0; // frames watched after the release
  int simulatedFrames = 0;
};

class ThrowTrial {
 public:
  static constexpr int kSeed = 0;
  // Before each throw: the ball's appearance.
  static constexpr int kReadyFrames = 36;
  // After each throw: at most this long, or until the ball has been out of play this long.
  static constexpr int kWatchFrames = 360;
  static constexpr int kQuietFrames = 150;

  // The replay steps of one throw: the wait for the ball, the drag, and `watchedFrames` after it.
  static std::vector<game::ReplayStep> StepsOf(const ThrowVector& shot, int watchedFrames);

  static TrialResult Run(const std::string& level, const std::vector<game::ReplayStep>& before, const ThrowVector& shot);
};

}  // namespace tool
