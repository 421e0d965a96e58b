#pragma once
// A pressure switch: the first thing of any kind that enters its trigger presses it, its door
// opens ("Open" on the door's animator) and it shows pressed ("Active" on its own). It stays
// pressed; later entries do nothing.
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class DoorButton : public engine::Behaviour {
  PARABOLA_COMPONENT(DoorButton, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  engine::Ref<engine::GameObject> door;
  bool isPress = false;
  engine::Ref<engine::Animator> anim;
};

}  // namespace game
