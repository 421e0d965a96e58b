#pragma once
// The in-round touch area: while the round accepts presses, a press marks the round's pointer as
// held and a release clears it; otherwise touches change nothing.
#include "engine/core/behaviour.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class OnClickImg final : public engine::Behaviour, public engine::PointerHandler {
  PARABOLA_COMPONENT(OnClickImg, engine::Behaviour)
 public:
  unsigned handledPointerEvents() const override { return Down | Up; }
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
};

}  // namespace game
