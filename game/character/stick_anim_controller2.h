#pragma once
// A staged stickman scene of one or two skeletons whose animations each level names: what the
// main figure (and the second one, when it is in the scene) does while the level is played,
// and what they do at the win. The scenario flags add the scene's sounds and its win: a robber
// or a fire-raiser caught by the police, two friends snapped together, a visitor barging into
// the toilet, an apple eater who falls over, and a walk on the grass or a thrown slipper.
#include <string>
#include <string_view>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class StickAnimController2 : public engine::Behaviour {
  PARABOLA_COMPONENT(StickAnimController2, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Start() override;

  // The win reaction.
  void Active();

  engine::Routine DoLaugh();
  engine::Routine DoLaughWC();
  engine::Routine DoFire();
  engine::Routine AfterCatch();
  engine::Routine AfterWC();

  std::string idleAnimation, idleAnimation2, winAnimation, winAnimation2;
  bool isLoop = false;
  bool isRob = false, isSnap = false, isWC = false, isEatApple = false, isWalk = false, isThrowSlipper = false,
       isFire = false;
  engine::Ref<engine::SkeletonAnimation> skeleton, skeleton2;
  engine::Ref<engine::GameObject> police;

 private:
  // Waits for the main figure's laugh, laughs and, when `then` is named, laughs on in it.
  engine::Routine LaughThen(std::string then);
  void ShowPolice();
};

}  // namespace game
