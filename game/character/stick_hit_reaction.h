#pragma once
// On the body of a skeleton stickman: a ball that strikes him hard enough while the level is
// played makes him flinch (the skeleton's "hit" motion over whatever he is doing) and cry out.
// Once the level is won he is busy with his win reaction and takes no notice.
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class StickHitReaction : public engine::Behaviour {
  PARABOLA_COMPONENT(StickHitReaction, engine::Behaviour)
 public:
  // The flinch plays on this track, above the action on track 0, and is cleared when it ends.
  static constexpr int kFlinchTrack = 1;

  void Visit(engine::FieldVisitor& v) override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnDisable() override;

  engine::Ref<engine::SkeletonAnimation> skeleton;
  std::string hitAnim = "hit";
  float minSpeed = 2;  // relative speed of the ball above which he flinches

 private:
  engine::Routine Flinch();
  bool flinching_ = false;
};

}  // namespace game
