/*
 * Throws balls of known mass and speed into a small pool and checks both the sound and the place
 * of the splash, then checks the energy by itself on a body with a child and on an object without
 * a body.
 */
#include "game/mechanisms/water_zone.h"

#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "game/mechanisms/testing/prop_scene.h"
#include "game/media/effect_controller.h"

namespace game {
namespace {

// A pool 4 wide whose surface is at y = 1, and the effects with their splash.
struct WaterScene : testing::PropScene {
  engine::ParticleSystem* splash = nullptr;

  WaterScene() {
    engine::GameObject* effects = world.CreateObject("Effects");
    auto* controller = effects->AddComponent<EffectController>();
    engine::GameObject* splashObject = Place("Splash", {0, 0}, effects->transform());
    // A depth of its own, unlike that of the surface or the ball, shows whether the splash keeps
    // it.
    splashObject->transform()->SetPosition({0, 0, -2});
    splash = splashObject->AddComponent<engine::ParticleSystem>();
    splash->playOnAwake = false;
    controller->waterSplash = splash;
    // Centred on the origin and 2 high, which puts the top at y = 1, where the surface point goes.
    engine::GameObject* water = Box("Water", {0, 0}, {4, 2}, true);
    water->SetTag("Underwater");
    auto* zone = water->AddComponent<WaterZone>();
    zone->pos = Place("Surface", {0, 1}, water->transform())->transform();
  }
};

TEST(WaterZoneTest, OnlyAnObjectEnteringWithMoreThanOneJouleSplashes) {
  struct Case {
    float mass;
    float speed;  // downwards
    bool splashes;
  };
  // 0.5 × 2 × 1² = 1 J exactly is still quiet; 0.5 × 2 × 1.1² = 1.21 J splashes.
  for (const Case c : {Case{2, 1, false}, Case{2, 1.1f, true}, Case{0.1f, 4, false}, Case{1, 6, true}}) {
    WaterScene scene;
    // Thrown without gravity, the ball enters at exactly the speed of its case, so the energy is
    // not raised by the fall.
    engine::Rigidbody2D* ball = scene.ThrowBall({1.3f, 1.4f}, {0, -c.speed});
    ball->SetMass(c.mass);
    // Even the slowest ball covers 0.5 in this time, more than the 0.4 from its centre to the
    // surface.
    scene.Seconds(0.5f);
    EXPECT_EQ(scene.Heard("WaterDrop"), c.splashes ? 1 : 0) << c.mass << " kg at " << c.speed;
    // The splash moves to where the ball went in, on the surface, keeping the effect's depth.
    const glm::vec3 at = scene.splash->transform()->position();
    // x comes from the ball, y from the surface and z from the splash itself; a quiet entry leaves
    // it where it was.
    EXPECT_EQ(at, c.splashes ? glm::vec3(1.3f, 1, -2) : glm::vec3(0, 0, -2)) << c.mass << " kg at " << c.speed;
  }
}

TEST(WaterZoneTest, TheEnergyIsTheBodysEvenForAColliderOnAChild) {
  WaterScene scene;
  engine::GameObject* crate = scene.Place("Crate", {0, 5});
  auto* body = crate->AddComponent<engine::Rigidbody2D>();
  body->SetMass(3);
  body->SetVelocity({1, -2});
  engine::GameObject* side = scene.Place("Side", {0, 5}, crate->transform());
  // The child has no body, so its parent's counts: speed squared is 1 + 4 = 5, which gives 7.5 J.
  EXPECT_FLOAT_EQ(WaterZone::GetForce(*side), 0.5f * 3 * 5);
  EXPECT_FLOAT_EQ(WaterZone::GetForce(*scene.Place("Loose", {0, 5})), 0) << "no body: nothing to weigh";
}

}  // namespace
}  // namespace game
