#pragma once
// The rule of a level hosted by the stand-alone level host.
#include "engine/core/behaviour.h"
#include "game/shared/modes.h"

namespace game {

class TavGameMode : public engine::Behaviour {
  PARABOLA_COMPONENT(TavGameMode, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;

  MODE gameMode = MODE::MODE1;
};

}  // namespace game
