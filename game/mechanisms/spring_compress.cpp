/*
 * Derives the coil's scale from the platform's local height on each update and keeps the
 * intermediate values in fields.
 */
#include "game/mechanisms/spring_compress.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(SpringCompress);

void SpringCompress::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("spring", spring);
  v.Field("ground", ground);
  v.Field("angle", angle);
  v.Field("distanceScale", distanceScale);
  v.Field("distancePos", distancePos);
  v.Field("currentPos", currentPos);
  v.Field("currentScale", currentScale);
  v.Field("percent", percent);
}

void SpringCompress::Update() {
  engine::GameObject* platform = ground;
  engine::GameObject* coil = spring;
  // Also keeps the division below from dividing by zero.
  if (!platform || !coil || distancePos == 0) return;
  const float p = platform->transform()->localPosition().y;
  currentPos = p;
  percent = p / distancePos;
  // With the default fields, a height of 0.75 gives 0.2 + 0.5 * 0.7 = 0.55. Nothing is clamped, so
  // heights below 0 go under 0.2.
  currentScale = kFlatScale + percent * distanceScale;
  coil->transform()->SetLocalScale({kCoilWidth, currentScale, 1});
}

}  // namespace game
