/*
 * Caches the object's Animator on Awake and sets its "Active" flag on pointer down; without an
 * Animator a press does nothing.
 */
#include "game/screens/button_anim.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ButtonAnim);

void ButtonAnim::Awake() { anim = GetComponent<engine::Animator>(); }

void ButtonAnim::OnPointerDown(engine::PointerEventData&) {
  if (engine::Animator* animator = anim) animator->SetBool("Active", true);
}

}  // namespace game
