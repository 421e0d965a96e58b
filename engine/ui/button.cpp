/*
 * Keeps a pressed flag from pointer events, tints the target from it and runs the calls of a
 * click. OnPointerDown, OnPointerUp and OnDisable set the flag and retint at once; LateUpdate
 * retints again, which picks up interactable or a colour changed from outside.
 */
#include "engine/ui/button.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

void Button::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("interactable", interactable);
  v.Field("targetGraphic", targetGraphic);
  v.Field("normalColor", normalColor);
  v.Field("pressedColor", pressedColor);
  v.Field("disabledColor", disabledColor);
  v.Field("onClick", onClick);
}

Graphic* Button::Target() const { return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>(); }

void Button::ApplyTint() {
  // Not interactable wins over pressed, so switching a held button off shows disabledColor.
  if (Graphic* g = Target()) g->SetTint(!interactable ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Button::LateUpdate() { ApplyTint(); }

void Button::OnDisable() {
  // Pointer-up is not sent to a disabled button, so without this the flag would outlive the press.
  pressed_ = false;
  ApplyTint();
}

void Button::Click() {
  const std::string path = transform()->Path();
  for (const ButtonCall& call : onClick) call.Invoke(path);
  // A listener may add or remove listeners; the ones present at the click are called.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener();
}

void Button::OnPointerDown(PointerEventData&) {
  pressed_ = interactable;
  ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
  if (interactable) Click();
}

}  // namespace engine

PARABOLA_REGISTER_COMPONENT(engine::Button)
