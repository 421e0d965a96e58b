#pragma once
// On a sleeping stickman's "Zzz" bubble: its own animation events snore.
#include <string_view>

#include "engine/core/behaviour.h"

namespace game {

class ZController : public engine::Behaviour {
  PARABOLA_COMPONENT(ZController, engine::Behaviour)
 public:
  bool CallMethod(std::string_view method) override;
  void Snoring();
};

}  // namespace game
