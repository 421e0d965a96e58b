/*
 * Finds the picture once at start and sets its texture offset anew in each update; without a
 * second child or a renderer on it, nothing scrolls.
 */
#include "game/mechanisms/waterfall.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Waterfall);

void Waterfall::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("scrollVector", scrollVector);
  v.Field("scrollSpeed", scrollSpeed);
}

void Waterfall::Start() {
  engine::Transform* own = transform();
  if (own->childCount() > 1) renderer = own->GetChild(1)->gameObject()->GetComponent<engine::Renderer>();
}

void Waterfall::Update() {
  engine::Renderer* picture = renderer;
  if (!picture) return;
  // Worked out from the time itself, not added up, so frame length does not matter: 2 s at 0.34
  // gives 0.68.
  scrollVector.y = engine::Time::time() * scrollSpeed;
  picture->material().SetTextureOffset("_MainTex", scrollVector);
}

}  // namespace game
