#pragma once
// On a cup's rim: counts every ball that touches it, so the praise can tell a rim shot from a
// clean one. The round controller clears the count at each throw.
#include "engine/core/behaviour.h"

namespace game {

class CheckPerfectCup : public engine::Behaviour {
  PARABOLA_COMPONENT(CheckPerfectCup, engine::Behaviour)
 public:
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace game
