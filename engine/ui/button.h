#pragma once
// A control that calls methods when clicked: the calls written in scene data (by name, see
// ButtonCall) and listeners added by code. While pressed or not interactable it tints its
// target graphic (its own graphic when none is set).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/button_call.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Graphic;

class Button final : public Behaviour, public PointerHandler {
  PARABOLA_COMPONENT(Button, Behaviour)

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::white();
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
  std::vector<ButtonCall> onClick;

  void Visit(FieldVisitor& v) override;
  void LateUpdate() override;
  void OnDisable() override;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // What a click does: the scene's calls, then the listeners.
  void Click();
  bool pressed() const { return pressed_; }

  unsigned handledPointerEvents() const override { return Down | Up | PointerHandler::Click; }
  void OnPointerDown(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;
  void OnPointerClick(PointerEventData&) override;

 private:
  Graphic* Target() const;
  void ApplyTint();

  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
};

}  // namespace engine
