/*
 * Lets a box rest on a moving surface and checks that it ends up at the surface's speed, in the
 * right direction, or stays put when the effector is off. The cases cover both signs of speed,
 * both creation orders and both faces of the belt.
 */
#include "engine/physics/surface_effector2d.h"

#include <gtest/gtest.h>

#include "engine/physics/test_scene.h"

namespace engine {
namespace {

using testing::TestScene;

struct Belt {
  float speed;
  bool beltFirst;  // which fixture Box2D sees first
  bool below;      // the box hangs under the belt, pressed against it by an upward pull
};

TEST(SurfaceEffector2D, CarriesABoxAtTheSetSpeed) {
  for (Belt b : {Belt{3, true, false}, Belt{3, false, false}, Belt{-2, true, false}, Belt{-2, false, false},
                 Belt{3, true, true}}) {
    SCOPED_TRACE(std::to_string(b.speed) + (b.beltFirst ? " belt first" : " box first") + (b.below ? " below" : ""));
    TestScene scene;
    // Belt half height 0.5 plus box half height 0.25 puts the box at y = 0.75 or -0.75, just
    // touching. The same sign as gravity scale presses it against the belt from either side.
    const float side = b.below ? -1.f : 1.f;
    auto makeBelt = [&] {
      GameObject* belt = scene.Box("Belt", {0, 0}, {40, 1});
      belt->GetComponent<BoxCollider2D>()->SetUsedByEffector(true);
      belt->AddComponent<SurfaceEffector2D>()->SetSpeed(b.speed);
    };
    auto makeBox = [&] {
      GameObject* box = scene.Box("Box", {0, side * 0.75f}, {0.5f, 0.5f}, false, true);
      box->GetComponent<Rigidbody2D>()->SetGravityScale(side);
      return box;
    };
    // Creation order decides which collider comes first in the contact, and the result must not
    // depend on it.
    if (b.beltFirst) makeBelt();
    GameObject* box = makeBox();
    if (!b.beltFirst) makeBelt();
    scene.Steps(150);
    // On top a positive speed carries towards +x; underneath the surface runs the other way.
    const float expected = b.below ? -b.speed : b.speed;
    EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->velocity().x, expected, 0.05f);
    // The product is positive just when the box moved the expected way, for example -5 × -2 = 10.
    EXPECT_GT(box->transform()->position().x * expected, 0);
  }
}

TEST(SurfaceEffector2D, SwitchedOffItCarriesNothing) {
  TestScene scene;
  GameObject* belt = scene.Box("Belt", {0, 0}, {40, 1});
  belt->GetComponent<BoxCollider2D>()->SetUsedByEffector(true);
  auto* effector = belt->AddComponent<SurfaceEffector2D>();
  effector->SetSpeed(4);
  // The speed stays at 4, so a box that does not move shows that the enabled state counts.
  effector->SetEnabled(false);
  GameObject* box = scene.Box("Box", {0, 0.75f}, {0.5f, 0.5f}, false, true);
  scene.Steps(100);
  EXPECT_NEAR(box->transform()->position().x, 0, 1e-4);
}

}  // namespace
}  // namespace engine
