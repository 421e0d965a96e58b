#pragma once
// Base of the one-purpose press buttons. A press sets the animator's "Active" flag; the press
// animation then plays the button sound (its "Sfx" event) and, at its end, calls DoActive, which
// performs the button's one action and clears the flag so the next press animates again.
// Buttons that do not animate leave the flag alone and have DoActive called by their control.
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class PressButton : public engine::Behaviour, public engine::PointerHandler {
 public:
  using Base = engine::Behaviour;
  static constexpr const char* kTypeName = "PressButton";

  void Awake() override;
  bool CallMethod(std::string_view method) override;

  unsigned handledPointerEvents() const override { return Down; }
  void OnPointerDown(engine::PointerEventData& data) override;

  void Sfx();
  void DoActive();

  // What the button calls, "Component.Method", as the state dump lists it.
  virtual std::string_view Call() const = 0;

  engine::Ref<engine::Animator> anim;

 protected:
  virtual void Perform() = 0;
  // Whether a press starts the press animation.
  virtual bool Animates() const { return true; }
};

}  // namespace game
