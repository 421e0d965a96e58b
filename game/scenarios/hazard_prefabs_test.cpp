// The shipped spikes and saw: a ball that meets them bursts, a glass that lands on them breaks.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/round/ball.h"
#include "game/scenarios/testing/prefab_placing.h"
#include "game/targets/glass_controller.h"
#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

using testing::PlacePrefab;

// Drops a ball, then a glass, onto each shipped hazard and checks that it is destroyed. Both tests
// build a new scene for each hazard, so sounds heard and glasses counted start afresh. The hazard
// sits at the origin with the falling object placed straight above it, and one second of
// simulation covers the fall and the hit.
TEST(HazardPrefabsTest, ABallBurstsOnSpikesAndOnTheSawAndPassesNoFurther) {
  for (const char* hazard : {"Hazards/Spikes", "Hazards/Saw"}) {
    testing::CupScene scene;
    scene.StartCupRound(3);
    PlacePrefab(hazard, {0, 0});
    engine::GameObject* ball = PlacePrefab("Ball/Ball", {0, 1.5f});
    ball->SetActive(true);
    scene.Run(0.05f);  // the ball has started, resting as a ball waiting for its throw does
    auto* body = ball->GetComponent<engine::Rigidbody2D>();
    // The resting ball would not fall by itself, so the test makes its body dynamic and turns its
    // collider on, in place of a throw.
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    ball->GetComponent<engine::CircleCollider2D>()->SetEnabled(true);
    scene.Run(1.0f);
    // Exactly one, so a ball that bursts twice on the same hazard fails as well.
    EXPECT_EQ(scene.Heard("BallExplode"), 1) << hazard;
    EXPECT_FALSE(ball->GetComponent<engine::CircleCollider2D>()->enabled()) << hazard;
    EXPECT_EQ(ball->GetComponent<engine::SpriteRenderer>()->color().a, 0) << hazard << ": the ball is gone from sight";
  }
}

TEST(HazardPrefabsTest, AGlassThatLandsOnSpikesOrTheSawBreaks) {
  for (const char* hazard : {"Hazards/Spikes", "Hazards/Saw"}) {
    testing::CupScene scene;
    scene.StartCupRound(3, 0, 13, MODE::MODE3);
    // The level map and the round each hold a count, and both are set to 2 so that one break
    // leaves 2 - 1 = 1 in the round.
    scene.round->levelMap->numberOfGlass = 2;
    scene.round->numberOfGlass = 2;
    PlacePrefab(hazard, {0, 0});
    auto* glass = PlacePrefab("Glass/Glass", {0, 1.2f})->GetComponent<GlassController>();
    ASSERT_NE(glass, nullptr);
    scene.Run(1.0f);
    EXPECT_TRUE(glass->isBreak) << hazard;
    EXPECT_EQ(scene.round->numberOfGlass, 1) << hazard;
  }
}

}  // namespace
}  // namespace game
