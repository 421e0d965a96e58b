#pragma once
// The miss catcher under the endless cups: a ball that falls into it is a miss. Three misses end
// the climb, unless the player takes the one continue offered; after that the next miss ends it.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider2d.h"

namespace game {

class EndlessController;

class CheckTriggerEndless : public engine::Behaviour {
  PARABOLA_COMPONENT(CheckTriggerEndless, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // Counts a miss: ends the climb, offers the continue, or waits for the next throw.
  void Check();
  void SetTrigger(bool enabled);
  void ResetTrigger();

  int totalTrigger = 3;
  int currentTrigger = 0;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  engine::Ref<EndlessController> endlessController;
  bool isContinue = false;
};

}  // namespace game
