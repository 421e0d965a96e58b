// The physics bridge's cost over plain Box2D: one scene of 60 bodies (balls and boxes falling
// into a play area with a concave cup and a trigger band), stepped 500 times at 0.02 s with 8
// velocity and 3 position iterations. The raw version drives Box2D directly; the engine version
// builds the same scene from components and steps it through the engine's physics system.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/geometry/polygon_geometry.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

constexpr int kSteps = 500;
constexpr float kStep = 0.02f;
constexpr int kBalls = 30;
constexpr int kBoxes = 25;
const std::vector<glm::vec2> kCupOutline = {{-1.5f, 0},  {1.5f, 0},  {1.5f, 2.5f}, {1.1f, 2.5f},
                                            {1.1f, 0.4f}, {-1.1f, 0.4f}, {-1.1f, 2.5f}, {-1.5f, 2.5f}};

// Where the n-th dynamic body starts: a staggered grid above the cup.
b2Vec2 SpawnPoint(int n) {
  const int column = n % 9;
  const int row = n / 9;
  return {-4.0f + column * 1.0f + (row % 2) * 0.4f, 1.0f + row * 1.1f};
}

void AddStaticBox(b2World& world, b2Vec2 centre, float halfW, float halfH, bool sensor) {
  b2BodyDef def;
  def.position = centre;
  b2Body* body = world.CreateBody(&def);
  b2PolygonShape box;
  box.SetAsBox(halfW, halfH);
  b2FixtureDef fd;
  fd.shape = &box;
  fd.isSensor = sensor;
  fd.friction = 0.4f;
  body->CreateFixture(&fd);
}

void BuildRawScene(b2World& world) {
  AddStaticBox(world, {0, -9.6f}, 5.4f, 0.5f, false);   // ground
  AddStaticBox(world, {-5.4f, 0}, 0.5f, 9.6f, false);   // left wall
  AddStaticBox(world, {5.4f, 0}, 0.5f, 9.6f, false);    // right wall
  AddStaticBox(world, {0, -3.0f}, 4.5f, 0.15f, true);   // trigger band the bodies fall through

  b2BodyDef cupDef;
  cupDef.position = {0, -9.1f};
  b2Body* cup = world.CreateBody(&cupDef);
  for (const std::vector<glm::vec2>& piece : engine::geometry::DecomposeConvex(kCupOutline).pieces) {
    std::vector<b2Vec2> v;
    for (glm::vec2 p : piece) v.emplace_back(p.x, p.y);
    b2PolygonShape shape;
    shape.Set(v.data(), static_cast<int32>(v.size()));
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.friction = 0.4f;
    cup->CreateFixture(&fd);
  }

  for (int i = 0; i < kBalls + kBoxes; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = SpawnPoint(i);
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fd;
    fd.density = 1.0f;
    fd.friction = 0.4f;
    fd.restitution = 0.2f;
    b2CircleShape circle;
    circle.m_radius = 0.25f;
    b2PolygonShape box;
    box.SetAsBox(0.25f, 0.25f);
    fd.shape = i < kBalls ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&box);
    body->CreateFixture(&fd);
  }
}

void BM_PhysicsScene_RawBox2D(benchmark::State& state) {
  std::unique_ptr<b2World> world;
  for (auto _ : state) {
    state.PauseTiming();
    world.reset();  // the previous run's world is torn down outside the measured time
    world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    BuildRawScene(*world);
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) world->Step(kStep, 8, 3);
    benchmark::DoNotOptimize(world->GetBodyList()->GetPosition());
  }
  world.reset();
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_PhysicsScene_RawBox2D)->Unit(benchmark::kMillisecond);

// The same scene from components. Box2D gives a body the mass of its area at density 1; the
// engine's bodies carry authored masses, so each one gets that same mass.
void AddEngineStaticBox(engine::World& world, b2Vec2 centre, float halfW, float halfH, bool trigger) {
  engine::GameObject* go = world.CreateObject("Static");
  go->transform()->SetPosition({centre.x, centre.y, 0});
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->SetSize({2 * halfW, 2 * halfH});
  box->SetIsTrigger(trigger);
}

void BuildEngineScene(engine::World& world) {
  AddEngineStaticBox(world, {0, -9.6f}, 5.4f, 0.5f, false);
  AddEngineStaticBox(world, {-5.4f, 0}, 0.5f, 9.6f, false);
  AddEngineStaticBox(world, {5.4f, 0}, 0.5f, 9.6f, false);
  AddEngineStaticBox(world, {0, -3.0f}, 4.5f, 0.15f, true);

  engine::GameObject* cup = world.CreateObject("Cup");
  cup->transform()->SetPosition({0, -9.1f, 0});
  cup->AddComponent<engine::PolygonCollider2D>()->SetPoints(kCupOutline);

  const engine::PhysicsMaterial2D material{0.4f, 0.2f};
  for (int i = 0; i < kBalls + kBoxes; ++i) {
    engine::GameObject* go = world.CreateObject("Body");
    const b2Vec2 at = SpawnPoint(i);
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetAngularDrag(0);
    if (i < kBalls) {
      body->SetMass(b2_pi * 0.25f * 0.25f);
      auto* circle = go->AddComponent<engine::CircleCollider2D>();
      circle->SetRadius(0.25f);
      circle->SetSharedMaterial(material);
    } else {
      body->SetMass(0.25f);
      auto* box = go->AddComponent<engine::BoxCollider2D>();
      box->SetSize({0.5f, 0.5f});
      box->SetSharedMaterial(material);
    }
  }
}

void BM_PhysicsScene_Engine(benchmark::State& state) {
  std::unique_ptr<engine::World> world;
  for (auto _ : state) {
    state.PauseTiming();
    world.reset();
    world = std::make_unique<engine::World>();
    BuildEngineScene(*world);
    engine::PhysicsWorld::Of(*world).ApplyPendingChanges();  // bodies made outside the timing, as above
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) world->Frame(kStep);
    benchmark::DoNotOptimize(world->roots().back()->transform()->position());
  }
  world.reset();
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_PhysicsScene_Engine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
