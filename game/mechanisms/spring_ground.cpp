/*
 * Latches a flag on the first collision with a collider not tagged "Box"; later collisions return
 * early, and nothing here clears the flag.
 */
#include "game/mechanisms/spring_ground.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(SpringGround);

void SpringGround::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("isActive", isActive);
}

void SpringGround::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (isActive) return;
  if (engine::Collider2D* other = collision.collider(); other && !other->gameObject()->CompareTag("Box")) isActive = true;
}

}  // namespace game
