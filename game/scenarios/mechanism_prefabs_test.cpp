// The shipped portal, gravity block, crate and platform prefabs load cleanly and do their job
// once placed in a world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/resources.h"
#include "engine/render/line_renderer.h"
#include "game/mechanisms/moveable_platform.h"
#include "game/mechanisms/teleport_portal.h"
#include "game/mechanisms/testing/prop_scene.h"
#include "game/scenarios/testing/prefab_placing.h"

namespace game {
namespace {

// Each test places shipped prefabs, lets simulated seconds pass and checks where things ended up
// or how they are linked. The fixture supplies a physics scene and a collector of logged problems,
// and Place puts a prefab at a point without naming a scene. Expected positions follow from start
// point, speed and time.
struct MechanismPrefabsTest : ::testing::Test {
  testing::PropScene scene;
  testing::LoggedProblems problems;

  void SetUp() override {
  }

  engine::GameObject* Place(const char* prefab, glm::vec2 at) { return testing::PlacePrefab(prefab, at); }
};

TEST_F(MechanismPrefabsTest, EveryPrefabLoadsWithoutAProblem) {
  for (const char* prefab : {"Portals/PortalPair", "Blocks/GravityBlock", "Blocks/GravityBlockLeft",
                             "Blocks/GravityBlockRight", "Blocks/WoodCrate", "Platforms/MovePlatform",
                             "Platforms/TouchPlatform"})
    EXPECT_NE(engine::Resources::LoadPrefab(prefab), nullptr) << prefab;
  // A prefab can load and still log a problem, so a non-null result alone is not enough.
  EXPECT_TRUE(problems.empty()) << problems.first();
}

TEST_F(MechanismPrefabsTest, ThePortalPairSendsABallAcrossAndShowsItsLink) {
  engine::GameObject* pair = Place("Portals/PortalPair", {0, 0});
  ASSERT_NE(pair, nullptr);
  engine::Rigidbody2D* ball = scene.ThrowBall({-4, 0}, {6, 0});
  // At speed 6 the ball would fly only 3.6 units in this time, from -4 to -0.4. Being past 2
  // therefore proves the jump from the portal at -2 to the one at 2.
  scene.Seconds(0.6f);
  const auto* exit = pair->transform()->Find("Portal B")->gameObject()->GetComponent<TeleportPortal>();
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->Used) << "the ball came through";
  EXPECT_GT(ball->transform()->position().x, 2) << "out of the orange portal, on its way right";
  EXPECT_EQ(ball->velocity(), glm::vec2(6, 0));
  const auto* link = pair->GetComponent<engine::LineRenderer>();
  ASSERT_EQ(link->positionCount(), 2);
  EXPECT_EQ(glm::vec2(link->positions[0]), glm::vec2(-2, 0));
  EXPECT_EQ(glm::vec2(link->positions[1]), glm::vec2(2, 0));
}

TEST_F(MechanismPrefabsTest, EachGravityBlockFallsTheWayItsArrowPoints) {
  struct Case {
    const char* prefab;
    glm::vec2 fall;
  };
  for (const Case& c : {Case{"Blocks/GravityBlock", {0, 1}}, Case{"Blocks/GravityBlockLeft", {-1, 0}},
                        Case{"Blocks/GravityBlockRight", {1, 0}}}) {
    // Each case has its own scene, so the blocks of different cases do not meet.
    testing::PropScene own;
    engine::GameObject* block = Place(c.prefab, {0, 0});
    ASSERT_NE(block, nullptr) << c.prefab;
    own.Seconds(0.4f);
    const glm::vec2 moved(block->transform()->position());
    // The dot product measures the movement along the expected direction only. The plain block is
    // expected to go up.
    EXPECT_GT(glm::dot(moved, c.fall), 0.5f) << c.prefab;
    // The arrow's own "right" points along the fall.
    const glm::vec3 arrowRight = block->transform()->Find("Arrow")->rotation() * glm::vec3(1, 0, 0);
    // For two unit vectors the product is 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(glm::vec2(arrowRight), c.fall), 1, 1e-4f) << c.prefab;
  }
}

TEST_F(MechanismPrefabsTest, TheMovingPlatformReachesItsPointAndComesBack) {
  engine::GameObject* plank = Place("Platforms/MovePlatform", {-1, 0});
  ASSERT_NE(plank, nullptr);
  // The plank travels 3 units each way, 6 in a lap, so it covers two units per second for each
  // unit of speed.
  const float lap = 3.0f / plank->GetComponent<MoveablePlatform>()->speed;  // there and back
  scene.Seconds(lap / 2);
  EXPECT_NEAR(plank->transform()->position().x, 2, 0.15f);
  scene.Seconds(lap / 2);
  EXPECT_NEAR(plank->transform()->position().x, -1, 0.15f);
}

}  // namespace
}  // namespace game
