#pragma once
// How far the running round is towards its goal, read from the round controller the way the
// round's own win check reads it: cups scored, stars collected or glasses broken, by the level's
// rule; whether the round was won or lost; and where the targets still to reach are.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {
class GameController;
}

namespace tool {

class RoundProgress {
 public:
  explicit RoundProgress(const game::GameController& round);

  // The number the level's goal asks for (numberOfCup, numberOfStar or numberOfGlass).
  int goal() const { return goal_; }
  // A timed map (MODE4, MODE5): its targets keep appearing against the clock.
  bool timed() const;
  // Targets reached so far; the whole goal once the round is won.
  int Reached() const;
  bool Won() const;
  bool Lost() const;
  // Door buttons of the level pressed so far.
  int SwitchesPressed() const;
  // The targets that count for the level's rule and are in play now.
  std::vector<engine::Ref<engine::GameObject>> OpenTargets() const;

 private:
  const game::GameController& round_;
  int goal_ = 0;
};

}  // namespace tool
