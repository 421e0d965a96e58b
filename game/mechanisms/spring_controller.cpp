/*
 * Looks up the parent's animator once at start, then answers each new collision with sound and
 * animation, either of which is skipped when its target is absent.
 */
#include "game/mechanisms/spring_controller.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(SpringController);

void SpringController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("ani", ani);
}

void SpringController::Start() {
  engine::Transform* parent = transform()->parent();
  // Replaces any authored value; a pad without a parent ends up with no animator.
  ani = parent ? parent->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

void SpringController::OnCollisionEnter2D(engine::Collision2D&) {
  if (SoundManager* sounds = SoundManager::Instance) sounds->Spring();
  if (engine::Animator* animator = ani) animator->SetTrigger("Active");
}

}  // namespace game
