#pragma once
// Plays the button sound when a control's authored event asks (its "Sfx" call).
#include "engine/core/behaviour.h"

namespace game {

class ButtonUI final : public engine::Behaviour {
  PARABOLA_COMPONENT(ButtonUI, engine::Behaviour)
 public:
  bool CallMethod(std::string_view method) override;
  void Sfx();
};

}  // namespace game
