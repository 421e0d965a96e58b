/*
 * Names each component's fields to whatever FieldVisitor is passed, base class first, and
 * registers the three classes. WakeCheck also records what its wake calls saw.
 */
#include "engine/data/test_components.h"

#include "engine/core/component_registry.h"

namespace engine::testing {

void AllFields::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("flag", flag);
  v.Field("count", count);
  v.Field("speed", speed);
  v.Field("label", label);
  v.Field("offset", offset);
  v.Field("point", point);
  v.Field("turn", turn);
  v.Field("tint", tint);
  v.Field("shade", shade);
  v.Field("numbers", numbers);
  v.Field("weights", weights);
  v.Field("route", route);
  v.Field("target", target);
  v.Field("anchor", anchor);
  v.Field("group", group);
}

void Sensor::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("radius", radius);
  v.Field("counts", counts);
  v.Field("owner", owner);
}

void WakeCheck::Visit(FieldVisitor& v) {
  // The flag and the two counters are not visited: the wake calls write them as results.
  Base::Visit(v);
  v.Field("sensor", sensor);
}

void WakeCheck::Awake() {
  ++awakeCount;
  // Sampled here because a reference set after waking would look the same to a later reader.
  sawSensorInAwake = sensor.get() != nullptr;
}

void WakeCheck::OnEnable() { ++enableCount; }

}  // namespace engine::testing

PARABOLA_REGISTER_COMPONENT(engine::testing::AllFields)
PARABOLA_REGISTER_COMPONENT(engine::testing::Sensor)
PARABOLA_REGISTER_COMPONENT(engine::testing::WakeCheck)
