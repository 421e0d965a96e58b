/*
 * Awake finds the button's own animator, while the door's is looked up at the moment of the press,
 * so `door` may be assigned after waking.
 */
#include "game/mechanisms/door_button.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(DoorButton);

void DoorButton::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("door", door);
  v.Field("isPress", isPress);
}

void DoorButton::Awake() { anim = GetComponent<engine::Animator>(); }

void DoorButton::OnTriggerEnter2D(engine::Collider2D&) {
  if (isPress) return;
  // Set before the animators are driven, and even when there is no door or animator.
  isPress = true;
  if (const engine::GameObject* doorObject = door)
    if (auto* doorAnimator = doorObject->GetComponent<engine::Animator>()) doorAnimator->SetBool("Open", true);
  if (engine::Animator* own = anim) own->SetBool("Active", true);
}

}  // namespace game
