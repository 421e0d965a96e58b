// The shipped spring, conveyor, pipe, hook and rope prefabs load cleanly and move balls and
// crates the way the levels count on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/resources.h"
#include "engine/physics/physics_particle_pusher.h"
#include "game/mechanisms/hook.h"
#include "game/mechanisms/node.h"
#include "game/scenarios/testing/prefab_placing.h"
#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

// Places shipped prefabs in a cup scene, runs the physics for a set time and checks where the
// bodies end up. SetUp registers the particle pusher before it starts the round, and each test
// then adds its props and balls, calls scene.Run and reads positions through At or the transforms.
// The pusher is registered globally but owned by the fixture, so the two calls to SetPusher must
// stay paired.
struct ForcePrefabsTest : ::testing::Test {
  testing::CupScene scene;
  engine::PhysicsParticlePusher pusher;
  testing::LoggedProblems problems;

  void SetUp() override {
    engine::ParticleSystem::SetPusher(&pusher);
    scene.StartCupRound(3);
  }
  void TearDown() override {
    // ParticleSystem would otherwise keep a pointer to a member that dies with this fixture.
    engine::ParticleSystem::SetPusher(nullptr);
  }

  engine::GameObject* Place(const char* prefab, glm::vec2 at) { return testing::PlacePrefab(prefab, at); }
  static glm::vec2 At(engine::GameObject* go) { return go->GetComponent<engine::Rigidbody2D>()->position(); }
};

TEST_F(ForcePrefabsTest, EveryPrefabLoadsWithoutAProblem) {
  for (const char* prefab : {"Props/Spring", "Props/Conveyor", "Props/Pipe", "Props/Hook", "Props/Rope", "Stars/DriftingStar"})
    EXPECT_NE(engine::Resources::LoadPrefab(prefab), nullptr) << prefab;
  // A prefab can load and still log a problem on the way, so a non-null result alone is not
  // enough.
  EXPECT_TRUE(problems.empty()) << problems.first();
}

TEST_F(ForcePrefabsTest, ABallDroppedOnASpringBouncesHigherThanItFellAndTheSpringSquashes) {
  engine::GameObject* spring = Place("Props/Spring", {0, -4});
  engine::GameObject* ball = scene.MakeBall({0, 0});
  float highest = -100;
  bool squashed = false;
  engine::Transform* coil = spring->transform()->Find("Coil");
  // Comes to about 0.503, so the coil counts as squashed once its y scale drops below about 0.453.
  const float restingCoil = 0.2f + 0.65f / 1.5f * 0.7f;
  for (int frame = 0; frame < 150; ++frame) {
    scene.Run(1.0f / 60);
    // Looked at after every frame and remembered, since the coil springs back and a single check
    // at the end would miss it.
    squashed |= coil->localScale().y < restingCoil - 0.05f;
    // Heights count only once the spring has sounded, otherwise the start of the drop at y = 0
    // would be taken as the bounce. If it never sounds, highest stays at -100 and the last check
    // fails.
    if (scene.Heard("Spring") > 0) highest = std::max(highest, At(ball).y);
  }
  EXPECT_GE(scene.Heard("Spring"), 1);
  EXPECT_TRUE(squashed) << "the coil follows the pad down";
  EXPECT_GT(highest, 0.5f) << "bounced above where it was dropped from";
}

TEST_F(ForcePrefabsTest, AConveyorCarriesABallAlongAndAPipeBlowsOneAway) {
  Place("Props/Conveyor", {-2, -4});
  engine::GameObject* rider = scene.MakeBall({-3, -3.4f});
  Place("Props/Pipe", {1, 2});
  engine::GameObject* blown = scene.MakeBall({2.2f, 2.3f});
  scene.Run(1.0f);
  // The rider starts at x = -3 and must gain more than 0.3 in the second; the blown ball starts at
  // 2.2 and must gain more than 0.8.
  EXPECT_GT(At(rider).x, -2.7f) << "carried right along the belt";
  EXPECT_GT(At(blown).x, 3.0f) << "blown away from the mouth";
}

TEST_F(ForcePrefabsTest, AHookCatchesAFallingCrateAndARopeHoldsItsWeight) {
  engine::GameObject* hook = Place("Props/Hook", {-2, 0});
  engine::GameObject* crate = Place("Blocks/WoodCrate", {-2, 1.2f});
  crate->transform()->SetLocalScale({0.5f, 0.5f, 1});
  engine::GameObject* rope = Place("Props/Rope", {2, 4});
  scene.Run(2.0f);
  EXPECT_TRUE(hook->GetComponent<Hook>()->check);
  EXPECT_GT(At(crate).y, -1.5f) << "hanging from the hook";
  const glm::vec2 weight = rope->transform()->Find("Weight")->gameObject()->GetComponent<engine::Rigidbody2D>()->position();
  EXPECT_NEAR(weight.x, 2, 0.1f);
  // 4 - 5.15 = -1.15, so the weight may hang anywhere from -1.5 to -0.8, which leaves room for
  // some stretch and swing.
  EXPECT_NEAR(weight.y, 4 - 5.15f, 0.35f) << "held at the rope's length below the peg";
}

TEST_F(ForcePrefabsTest, ADriftingStarCrossesTheMiddleOnItsWavyPathAndStillCounts) {
  engine::GameObject* star = Place("Stars/DriftingStar", {-5, 0});
  scene.Run(0.02f);  // it lays its path when it starts
  const auto& path = star->GetComponent<Node>()->position;
  // Point 49 lies at the middle of the screen and point 99 at the end of the drift, where the star
  // is expected after the long run below.
  EXPECT_EQ(path[49].x, 0);
  EXPECT_EQ(path[99].x, 4);
  EXPECT_LE(std::abs(path[0].y), Node::kMaxHeight);
  scene.Run(8.2f);
  EXPECT_NEAR(star->transform()->position().x, 4, 1e-3f) << "at the end of the drift";
  // The height is taken from the path's last point because the path is wavy; the ball then falls
  // 0.8 onto the waiting star.
  scene.MakeBall({4, path[99].y + 0.8f});
  scene.Run(0.5f);
  EXPECT_EQ(scene.round->CurrentStarCollected(), 1);
}

}  // namespace
}  // namespace game
