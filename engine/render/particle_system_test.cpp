/*
 * Drives effects through a World and a RenderSystem on the null device, which records the draws,
 * so the tests can check particle counts as well as the corners sent to be drawn. Effect builds a
 * seeded system with one burst at time 0; the tests then step it with Simulate, or with
 * world.Frame where drawing matters.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/backends/null/null_render_device.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_pusher.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

// Pushes whatever is right of x = 1 and remembers the pushes.
class WallPusher : public ParticlePusher {
 public:
  bool PushAt(glm::vec2 point, float, glm::vec2 force, int) override {
    if (point.x < 1) return false;
    pushes.push_back(force);
    return true;
  }
  std::vector<glm::vec2> pushes;
};

class Particles : public ::testing::Test {
 protected:
  Particles() {
    world.AddSystem<RenderSystem>(world, device, PARABOLA_TEST_DATA_DIR);
    GameObject::Create("Camera")->AddComponent<Camera>();
  }
  // Runs while world still exists, and clears the pointer to a pusher that lived on a test's
  // stack.
  ~Particles() override { ParticleSystem::SetPusher(nullptr); }

  ParticleSystem* Effect(int burst, float lifetime = 1) {
    GameObject* go = world.CreateDetached("Effect");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->bursts = {{0, burst}};
    ps->startLifetime = {lifetime, lifetime};
    ps->randomSeed = 7;
    // Attached last: this runs Awake, which reads the seed and fires the burst, so the fields must
    // be set by now.
    world.Attach(go, nullptr);
    return ps;
  }

  // Declared before world, so it outlives the RenderSystem that refers to it.
  NullRenderDevice device;
  World world;
};

TEST_F(Particles, BurstParticlesLiveTheirLifetimeAndAreDrawn) {
  ParticleSystem* ps = Effect(12, 0.5f);
  ps->duration = 0.5f;
  EXPECT_EQ(ps->particleCount(), 12);
  device.ClearRecord();
  world.Frame(0.1f);
  size_t corners = 0;
  for (const auto& draw : device.draws()) corners += draw.vertices.size();
  EXPECT_EQ(corners, 12u * 4);
  // With the frame above, six frames of 0.1 s pass both the 0.5 s lifetime and the 0.5 s cycle.
  for (int i = 0; i < 5; ++i) world.Frame(0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, RateEmitsSteadilyAndTheCapHolds) {
  ParticleSystem* ps = Effect(0, 10);
  ps->rateOverTime = 50;
  ps->duration = 10;
  // 50 a second for 0.5 s gives 25; the next second would bring the count to 75 but for the cap.
  ps->Simulate(0.5f);
  EXPECT_EQ(ps->particleCount(), 25);
  ps->maxParticles = 30;
  ps->Simulate(1);
  EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(Particles, GravityPullsTheParticlesDown) {
  ParticleSystem* ps = Effect(0, 5);
  ps->gravityModifier = 1;
  ps->startSpeed = {0, 0};
  ps->Emit(1);
  ps->Simulate(1);
  device.ClearRecord();
  world.Frame(0);
  const auto& quad = device.draws().back().vertices;
  // 9.81 units a second down after a second, and about 9.81 units lower (100 pixels a unit).
  const float centreY = (quad[0].position.y + quad[2].position.y) / 2;
  // The dot is snapped to whole pixels, hence the tolerance of 1.
  EXPECT_NEAR(centreY, 960 + 9.81f * 100, 1);
}

TEST_F(Particles, TheSameSeedReplaysTheSameEffect) {
  auto drawn = [this](int seed) {
    ParticleSystem* ps = Effect(0, 5);
    ps->randomSeed = seed;
    ps->Awake();  // takes the seed
    ps->Emit(5);
    ps->Simulate(0.3f);
    device.ClearRecord();
    world.Frame(0);
    std::vector<glm::vec2> corners;
    for (const Vertex& v : device.draws().back().vertices) corners.push_back(v.position);
    // Removed so that the next run's draw holds only its own particles.
    world.DestroyImmediate(ps->gameObject());
    return corners;
  };
  const auto first = drawn(3);
  EXPECT_EQ(drawn(3), first);
  EXPECT_NE(drawn(4), first);
}

TEST_F(Particles, PushingParticlesArePassedToThePusherAndSpent) {
  WallPusher wall;
  ParticleSystem::SetPusher(&wall);
  ParticleSystem* ps = Effect(0, 5);
  ps->transform()->SetLocalEulerAngles({0, 0, -90});  // up points to +x
  ps->coneAngle = 0;
  ps->startSpeed = {10, 10};
  ps->pushBodies = true;
  ps->pushForce = 2;
  ps->Emit(4);
  ps->Simulate(0.05f);  // at x = 0.5: nothing there yet
  EXPECT_TRUE(wall.pushes.empty());
  // Reaches x = 1.5, past the wall; each force is speed 10 times pushForce 2.
  ps->Simulate(0.1f);
  ASSERT_EQ(wall.pushes.size(), 4u);
  EXPECT_NEAR(wall.pushes[0].x, 20, 1e-3);
  EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
}  // namespace engine
