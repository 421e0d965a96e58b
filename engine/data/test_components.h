#pragma once
// Components the data tests read and write: one with a field of every kind the visitor knows,
// and small ones the fixture prefabs and scenes use.
#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_visitor.h"

namespace engine::testing {

enum class Shade { Light, Dark, Striped };

struct Waypoint {
  glm::vec2 point{0, 0};
  float wait = 0;
  Ref<GameObject> marker;
  void Visit(FieldVisitor& v) {
    v.Field("point", point);
    v.Field("wait", wait);
    v.Field("marker", marker);
  }
};

class AllFields : public Behaviour {
  PARABOLA_COMPONENT(AllFields, Behaviour)
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  glm::vec2 offset{0, 0};
  glm::vec3 point{0, 0, 0};
  glm::quat turn{1, 0, 0, 0};
  Color tint = Color::white();
  Shade shade = Shade::Light;
  std::vector<int> numbers;
  std::array<float, 3> weights{0, 0, 0};
  std::vector<Waypoint> route;
  Ref<GameObject> target;
  Ref<Transform> anchor;
  std::vector<Ref<GameObject>> group;
  void Visit(FieldVisitor& v) override;
};

// A round body with a radius; the cup prefab's trigger.
class Sensor : public Behaviour {
  PARABOLA_COMPONENT(Sensor, Behaviour)
  float radius = 0.5f;
  bool counts = true;
  Ref<GameObject> owner;
  void Visit(FieldVisitor& v) override;
};

// Records, when it wakes, whether its reference was already set (loaders must set references
// before anything wakes).
class WakeCheck : public Behaviour {
  PARABOLA_COMPONENT(WakeCheck, Behaviour)
  Ref<Sensor> sensor;
  bool sawSensorInAwake = false;
  int awakeCount = 0;
  int enableCount = 0;
  void Visit(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
};

}  // namespace engine::testing

template <>
struct engine::EnumNames<engine::testing::Shade> {
  static constexpr std::array<const char*, 3> names{"Light", "Dark", "Striped"};
};
