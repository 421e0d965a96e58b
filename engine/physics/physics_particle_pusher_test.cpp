/*
 * Runs a particle system below a floating box and checks that the particles alone set it moving
 * upwards.
 */
#include "engine/physics/physics_particle_pusher.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {

TEST(PhysicsParticlePusherTest, ABlastOfParticlesPushesTheBoxItMeets) {
  World world;
  // PushAt looks up the current world's physics, so this world must be current.
  world.MakeCurrent();
  // Without gravity, any speed the box gains comes from the particles.
  PhysicsWorld::Of(world).SetGravity({0, 0});
  PhysicsParticlePusher pusher;
  ParticleSystem::SetPusher(&pusher);

  GameObject* box = world.CreateObject("Box");
  box->transform()->SetPosition({0, 1.5f, 0});
  auto* body = box->AddComponent<Rigidbody2D>();
  box->AddComponent<BoxCollider2D>()->SetSize({1, 1});

  GameObject* emitter = world.CreateObject("Blower");
  auto* blast = emitter->AddComponent<ParticleSystem>();
  blast->pushBodies = true;
  blast->pushForce = 5;
  blast->coneAngle = 0;
  blast->startSpeed = {6, 6};
  blast->rateOverTime = 60;
  blast->looping = true;
  blast->Play();

  for (int frame = 0; frame < 60; ++frame) world.Frame(1.0f / 60);
  // The pusher is a local held through a static pointer, so it is removed before it goes out of
  // scope.
  ParticleSystem::SetPusher(nullptr);
  EXPECT_GT(body->velocity().y, 0.1f);
  EXPECT_NEAR(body->velocity().x, 0, 0.05f);
}

}  // namespace
}  // namespace engine
