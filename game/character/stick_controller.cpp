/*
 * Sounds a knock from the part's own speed at contact, using the rigidbody that Start looks up
 * once.
 */
#include "game/character/stick_controller.h"

#include <glm/geometric.hpp>

#include "engine/core/component_registry.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(StickController);

void StickController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("_rigid", _rigid);
  // Content files store this value under the key "f", not the member's name.
  v.Field("f", lastContactSpeed);
  v.Field("minBreak", minBreak);
}

void StickController::Start() { _rigid = GetComponent<engine::Rigidbody2D>(); }

void StickController::OnCollisionEnter2D(engine::Collision2D&) {
  const engine::Rigidbody2D* body = _rigid;
  // A part without a rigidbody stays silent.
  if (!body) return;
  lastContactSpeed = glm::length(body->velocity());
  if (lastContactSpeed > minBreak)
    if (SoundManager* sounds = SoundManager::Instance) sounds->ObjVObj();
}

}  // namespace game
