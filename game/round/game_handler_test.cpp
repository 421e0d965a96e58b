/*
 * Lets a ball fall in a small world and checks that F1 restores it only while developer keys are
 * on. Input state is shared by the whole process, so the scene clears it when it is built and
 * again when it is destroyed.
 */
#include "game/round/game_handler.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace game {
namespace {

struct HandlerScene {
  engine::World world;
  engine::GameObject* ball = world.CreateObject("Ball");
  engine::Rigidbody2D* body = nullptr;
  GameHandler* handler = nullptr;

  explicit HandlerScene(bool developerKeys) {
    engine::Input::Reset();
    ball->transform()->SetPosition({1, 2, 0});
    body = ball->AddComponent<engine::Rigidbody2D>();
    ball->AddComponent<engine::CircleCollider2D>();
    handler = world.CreateObject("GameHandler")->AddComponent<GameHandler>();
    handler->ball = ball;
    // Overrides the value taken from the build, so both cases can be tested in any build.
    handler->developerKeys = developerKeys;
    // One frame lets Start record (1, 2, 0) before a test lets the ball fall.
    Frames(1);
  }
  ~HandlerScene() { engine::Input::Reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::Input::BeginFrame();
      world.Frame(0.02f);
    }
  }
  void PressF1() {
    engine::Input::Push(engine::InputEvent::KeyDown(engine::Key::F1));
    // Press and release are queued together: the next frame still sees the press, and the key is
    // not held afterwards.
    engine::Input::Push(engine::InputEvent::KeyUp(engine::Key::F1));
    Frames(1);
  }
};

TEST(GameHandlerTest, F1PutsTheBallBackAtRestWhereItStarted) {
  HandlerScene scene(true);
  scene.body->SetVelocity({3, 0});
  scene.Frames(20);
  // Makes sure the ball has really moved, or the check after F1 would prove nothing.
  ASSERT_NE(scene.ball->transform()->position().y, 2);
  scene.PressF1();
  EXPECT_EQ(scene.ball->transform()->position(), glm::vec3(1, 2, 0));
  EXPECT_EQ(scene.body->velocity(), glm::vec2(0, 0));
}

TEST(GameHandlerTest, WithoutDeveloperKeysF1DoesNothing) {
  HandlerScene scene(false);
  scene.Frames(20);
  const glm::vec3 fallen = scene.ball->transform()->position();
  scene.PressF1();
  EXPECT_NE(scene.ball->transform()->position(), glm::vec3(1, 2, 0));
  EXPECT_LT(scene.ball->transform()->position().y, fallen.y) << "still falling";
}

}  // namespace
}  // namespace game
