#pragma once
// Scrolls the picture of its sprite once per frame, like a belt running: the offset moves by
// `speedMove` each frame in the direction `direct`. With `isLoop` it wobbles between 0.9 and
// 1.1 in steps of 0.01 instead. The step is per frame, so the scroll follows the frame rate.
#include "engine/core/behaviour.h"

namespace engine {
class Material;
}

namespace game {

class ScrollTexture : public engine::Behaviour {
  PARABOLA_COMPONENT(ScrollTexture, engine::Behaviour)
 public:
  static constexpr float kWobbleStep = 0.01f;
  static constexpr float kWobbleLow = 0.9f;
  static constexpr float kWobbleHigh = 1.1f;

  void Visit(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  float currentscroll = 0;
  float speed = 1;  // the offset shown now
  int direct = -1;
  float speedMove = 0.01f;
  bool isLoop = false;

 private:
  void Step();
  void Show();

  engine::Material* material_ = nullptr;  // the sprite's own copy
};

}  // namespace game
