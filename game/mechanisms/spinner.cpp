/*
 * Composes a small time-scaled rotation onto the local rotation on each update.
 */
#include "game/mechanisms/spinner.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Spinner);

void Spinner::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("direction", direction);
  v.Field("speed", speed);
}

void Spinner::Update() {
  // A zero axis cannot be normalized; the result would spoil the rotation with NaNs.
  if (glm::dot(direction, direction) == 0) return;
  const float degrees = DegreesPerSecond() * engine::Time::deltaTime();
  engine::Transform* t = transform();
  // Multiplying on the right turns about the object's own axis, not its parent's.
  t->SetLocalRotation(t->localRotation() * glm::angleAxis(glm::radians(degrees), glm::normalize(direction)));
}

}  // namespace game
