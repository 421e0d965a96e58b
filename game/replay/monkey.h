#pragma once
// A monkey: plays the real game from the loading screen with random input (taps on the
// controls the state dump lists, taps and drags anywhere, throws aimed at random, the back key,
// focus changes, clock jumps and waits) and checks the invariants after every step. A failure
// comes back as the replay that reproduces it (replays are exact), shrunk to the fewest steps
// that still fail.
#include <functional>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/replay/replay.h"

namespace engine {
class World;
}

namespace game {

struct MonkeyFailure {
  std::string what;  // the invariant broken
  Replay replay;     // plays from the loading screen to the failure
};

class Monkey {
 public:
  explicit Monkey(int seed);

  // Plays `rounds` random steps; the first failure, shrunk, or nothing when every step held.
  std::optional<MonkeyFailure> Run(int rounds);

  // Plays `replay` from its start, checking after every step: the first failure, with the
  // replay cut after the step that broke it.
  static std::optional<MonkeyFailure> Check(const Replay& replay);

  // The shortest replay found (removing ever smaller runs of steps) for which `fails` still
  // holds, trying at most `attempts` candidates.
  static Replay Shrink(Replay failing, const std::function<bool(const Replay&)>& fails, int attempts = 200);

  // A replay of no steps that starts where the monkey starts: the loading screen, with `seed`.
  static Replay Start(int seed);

 private:
  ReplayStep NextStep(engine::World& world, const nlohmann::json& dump);
  glm::vec2 AnywhereOnScreen();

  int seed_;
  std::mt19937 random_;
};

}  // namespace game
