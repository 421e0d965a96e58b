#include "game/round/auto_disable.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(AutoDisable);

void AutoDisable::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("timeDelay", timeDelay);
}

void AutoDisable::OnEnable() {
  if (timeDelay > 0) StartCoroutine(DisableLater());
}

// The countdown belongs to one time on: an object switched off early and on again (a pooled
// effect reused) gets its full delay again.
void AutoDisable::OnDisable() { StopAllCoroutines(); }

engine::Routine AutoDisable::DisableLater() {
  co_await engine::Wait(timeDelay);
  gameObject()->SetActive(false);
}

}  // namespace game
