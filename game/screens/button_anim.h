#pragma once
// Starts a control's press animation when the pointer goes down on it (sets the animator's
// "Active"; the animation decides what follows).
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class ButtonAnim final : public engine::Behaviour, public engine::PointerHandler {
  PARABOLA_COMPONENT(ButtonAnim, engine::Behaviour)
 public:
  void Awake() override;
  unsigned handledPointerEvents() const override { return Down; }
  void OnPointerDown(engine::PointerEventData& data) override;

  engine::Ref<engine::Animator> anim;
};

}  // namespace game
