#pragma once
// Keeps a spring's coil picture as tall as its platform is high: each frame the coil's y scale
// follows the platform's local height, 0.2 with the platform down at 0.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class SpringCompress : public engine::Behaviour {
  PARABOLA_COMPONENT(SpringCompress, engine::Behaviour)
 public:
  static constexpr float kCoilWidth = 0.3f;
  static constexpr float kFlatScale = 0.2f;

  void Visit(engine::FieldVisitor& v) override;
  void Update() override;

  engine::Ref<engine::GameObject> spring;  // the coil
  engine::Ref<engine::GameObject> ground;  // the platform
  float angle = 0;
  float distanceScale = 0.7f;
  float distancePos = 1.5f;
  float currentPos = 0;
  float currentScale = 0;
  float percent = 0;
};

}  // namespace game
