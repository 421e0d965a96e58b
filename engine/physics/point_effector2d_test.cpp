/*
 * Checks the force formula on a bare effector, then the effect on bodies in a stepped scene.
 */
#include "engine/physics/point_effector2d.h"

#include <gtest/gtest.h>

#include "engine/physics/test_scene.h"

namespace engine {
namespace {

using testing::TestScene;

TEST(PointEffector2D, ForceFallsOffByMode) {
  PointEffector2D effector;
  effector.SetForceMagnitude(8);
  EXPECT_EQ(effector.ForceAt({2, 0}), glm::vec2(8, 0));
  effector.SetForceMode(EffectorForceMode2D::InverseLinear);
  EXPECT_EQ(effector.ForceAt({0, 2}), glm::vec2(0, 4));
  effector.SetForceMode(EffectorForceMode2D::InverseSquared);
  effector.SetDistanceScale(0.5f);
  // The scale halves the distance from 4 to 2, so the force is 8 / 2² = 2, still pointing along
  // the offset.
  EXPECT_EQ(effector.ForceAt({-4, 0}), glm::vec2(-2, 0));
  EXPECT_EQ(effector.ForceAt({0, 0}), glm::vec2(0, 0));
}

TEST(PointEffector2D, PushesBodiesInsideItsTriggerAndStopsWhenOff) {
  TestScene scene;
  GameObject* blast = scene.Place("Blast", {0, 0});
  auto* zone = blast->AddComponent<CircleCollider2D>();
  zone->SetRadius(3);
  zone->SetIsTrigger(true);
  zone->SetUsedByEffector(true);
  auto* effector = blast->AddComponent<PointEffector2D>();
  effector->SetForceMagnitude(10);
  GameObject* near = scene.Ball("Near", {1, 0});
  GameObject* far = scene.Ball("Far", {-6, 0});
  // Without gravity, any change of velocity has to come from the effector.
  for (GameObject* go : {near, far}) go->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  scene.Steps(10);
  EXPECT_GT(near->GetComponent<Rigidbody2D>()->velocity().x, 0.5f) << "pushed away from the centre";
  EXPECT_EQ(far->GetComponent<Rigidbody2D>()->velocity(), glm::vec2(0, 0)) << "outside the zone";
  effector->SetEnabled(false);
  // Disabling stops further pushes but does not brake the body, so the velocity must stay exactly
  // as it was.
  const glm::vec2 before = near->GetComponent<Rigidbody2D>()->velocity();
  scene.Steps(5);
  EXPECT_EQ(near->GetComponent<Rigidbody2D>()->velocity(), before);
}

}  // namespace
}  // namespace engine
