#pragma once
// Developer aid: F1 puts `ball` back where it was at the start, at rest. On in debug builds only.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class GameHandler : public engine::Behaviour {
  PARABOLA_COMPONENT(GameHandler, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  engine::Ref<engine::GameObject> ball;
  glm::vec3 ballPos{0};
  // Whether F1 works; follows the build.
  bool developerKeys;

  GameHandler();

 private:
  void ResetBall();
};

}  // namespace game
