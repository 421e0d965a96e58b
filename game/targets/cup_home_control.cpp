/*
 * Plays the drop sound for a cup's first contact after each enable, if that contact is the ground.
 */
#include "game/targets/cup_home_control.h"

#include "engine/core/component_registry.h"
#include "engine/physics/collision2d.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(CupHomeControl);

void CupHomeControl::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("isGrounded", isGrounded);
}

void CupHomeControl::OnEnable() { isGrounded = false; }

void CupHomeControl::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (isGrounded) return;
  // Set before the tag is tested, so a first contact with something else uses up the one chance.
  isGrounded = true;
  if (!collision.gameObject()->CompareTag("Ground")) return;
  if (SoundManager* sounds = SoundManager::Instance) sounds->CupDrop();
}

}  // namespace game
