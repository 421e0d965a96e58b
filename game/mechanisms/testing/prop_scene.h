#pragma once
// A physics world with the sound manager, stepped one physics step per frame, and balls built
// the way the ball prefab makes them, for the props' tests.
#include <string>

#include "engine/core/transform.h"
#include "engine/physics/test_scene.h"
#include "game/media/sound_manager.h"

namespace game::testing {

struct PropScene : engine::testing::TestScene {
  SoundManager* sounds = nullptr;

  PropScene() {
    world.MakeCurrent();
    sounds = world.CreateObject("SoundManager")->AddComponent<SoundManager>();
  }

  // A thrown ball; without `falls` it flies straight, its speed and spin unchanged until it hits
  // something.
  engine::Rigidbody2D* ThrowBall(glm::vec2 at, glm::vec2 velocity, float spin = 0, bool falls = false,
                                 const std::string& name = "Ball") {
    engine::GameObject* ball = TestScene::Ball(name, at);
    ball->SetTag("Ball");
    auto* body = ball->GetComponent<engine::Rigidbody2D>();
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    if (!falls) body->SetGravityScale(0);
    body->SetAngularDrag(0);
    body->SetVelocity(velocity);
    body->SetAngularVelocity(spin);
    return body;
  }

  void Seconds(float seconds) { Steps(static_cast<int>(seconds / 0.02f + 0.5f)); }

  int Heard(const std::string& operation) const {
    int n = 0;
    for (const std::string& op : sounds->operations()) n += op == operation;
    return n;
  }
};

}  // namespace game::testing
