// The force props once running: a long swinging rope of hinged links, a conveyor carrying a
// row of balls and a blower pipe pushing one, stepped frame by frame after a warm-up.
// Counters: `allocs_per_frame` (heap allocations while one frame runs; goal 0) and `drift`
// (the largest distance between a rope link's transform and its physics body after a frame;
// goal 0: the links stay in step with the physics world).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "bench/allocation_counter.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/physics_particle_pusher.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/surface_effector2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/mechanisms/conveyor.h"
#include "game/mechanisms/pipe.h"
#include "game/mechanisms/rope.h"
#include "game/mechanisms/scroll_texture.h"
#include "game/mechanisms/spinner.h"

namespace {

using engine::GameObject;
using engine::World;

constexpr float kFrame = 1.0f / 60;
constexpr int kLinks = 40;

// The position is set after the parent, and callers pass scene coordinates for children too, not
// offsets from the parent.
GameObject* Place(World& world, const std::string& name, glm::vec2 at, engine::Transform* parent = nullptr) {
  GameObject* go = world.CreateObject(name, parent);
  go->transform()->SetPosition({at, 0});
  return go;
}

engine::Rigidbody2D* Body(GameObject* go, float mass) {
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->SetMass(mass);
  return body;
}

// A rope of kLinks links, laid bottom first, from a peg at the top of the screen, its weight
// given a push so the whole rope swings.
std::vector<engine::Rigidbody2D*> BuildRope(World& world) {
  GameObject* peg = Place(world, "Peg", {-2, 9});
  peg->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
  peg->AddComponent<engine::HingeJoint2D>();
  GameObject* links = Place(world, "Links", {-2, 9});
  std::vector<engine::Rigidbody2D*> bodies;
  for (int k = 0; k < kLinks; ++k) {
    // Link k = 0 is the lowest, at y = 9 - 0.2 - 15.6 = -6.8; the last, k = 39, is at 8.8, so its
    // upper end meets the peg at 9.
    GameObject* link = Place(world, "Link " + std::to_string(k + 1),
                             {-2, 9 - 0.2f - 0.4f * static_cast<float>(kLinks - 1 - k)}, links->transform());
    engine::Rigidbody2D* body = Body(link, 0.2f);
    link->AddComponent<engine::BoxCollider2D>()->SetSize({0.14f, 0.4f});
    auto* joint = link->AddComponent<engine::HingeJoint2D>();
    // The hinge sits at the link's lower end, where the link before it ends: link 1 is centred at
    // -6.4 and its anchor is at -6.6, the top of link 0.
    joint->SetAnchor({0, -0.2f});
    // The lowest link has nothing before it, so its joint is left unconnected here; the weight is
    // handed to the Rope below.
    if (!bodies.empty()) joint->SetConnectedBody(bodies.back());
    bodies.push_back(body);
  }
  // The centre is at 9 - 16 - 0.3 = -7.3, which puts the top of the 0.6 box at -7, the lower end
  // of the rope.
  GameObject* weight = Place(world, "Weight", {-2, 9 - 0.4f * kLinks - 0.3f});
  engine::Rigidbody2D* weightBody = Body(weight, 1);
  weight->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.6f});
  weightBody->SetVelocity({6, 0});
  auto* rope = links->AddComponent<game::Rope>();
  rope->topHook = peg->GetComponent<engine::HingeJoint2D>();
  rope->belowHook = weightBody;
  // Holds the links only, lowest first; the peg and the weight are not part of the drift
  // measurement.
  return bodies;
}

// Two flat belts run between two wheels. Each belt is 3.7 long around x = 2, so it spans 0.15 to
// 3.85, the wheels' centres. The wheels' radius of 0.26 reaches y = -5.74, level with the upper
// face of the top belt.
void BuildConveyor(World& world) {
  GameObject* root = Place(world, "Conveyor", {2, -6});
  auto surface = [&](const char* name, glm::vec2 at, bool wheel) {
    GameObject* go = Place(world, name, at, root->transform());
    if (wheel) {
      go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.26f);
      go->AddComponent<game::Spinner>();
    } else {
      go->AddComponent<engine::BoxCollider2D>()->SetSize({3.7f, 0.12f});
      go->AddComponent<engine::SpriteRenderer>();
      go->AddComponent<game::ScrollTexture>();
    }
    // Asks for the base class to get whichever collider the branch above added, so it has to come
    // after both.
    go->GetComponent<engine::Collider2D>()->SetUsedByEffector(true);
    go->AddComponent<engine::SurfaceEffector2D>();
    return go;
  };
  auto* conveyor = root->AddComponent<game::Conveyor>();
  conveyor->speed = 1;
  conveyor->conveyTop = surface("Top", {2, -5.8f}, false);
  conveyor->conveyBot = surface("Bottom", {2, -6.2f}, false);
  conveyor->circleL = surface("Wheel L", {0.15f, -6}, true);
  conveyor->circleR = surface("Wheel R", {3.85f, -6}, true);
  for (int i = 0; i < 5; ++i) {
    // Balls of diameter 0.5 stand 0.6 apart and start 0.09 above the belt, so they touch neither
    // it nor each other at first.
    GameObject* ball = Place(world, "Ball", {0.6f + 0.6f * static_cast<float>(i), -5.4f});
    Body(ball, 1);
    ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
  }
  // The top is at y = -8.5, below the conveyor and 0.9 under the rope's weight at rest.
  GameObject* floor = Place(world, "Floor", {0, -9});
  floor->AddComponent<engine::BoxCollider2D>()->SetSize({10.8f, 1});
}

void BuildPipe(World& world) {
  GameObject* pipe = Place(world, "Pipe", {2, 0});
  Place(world, "Body", {2, 0}, pipe->transform())->AddComponent<engine::SpriteRenderer>();
  Place(world, "Blade", {2, 0}, pipe->transform());
  GameObject* air = Place(world, "Air", {2.5f, 0}, pipe->transform());
  // Turns the object's up axis to +x, the side where the ball waits.
  air->transform()->SetLocalEulerAngles({0, 0, -90});
  auto* stream = air->AddComponent<engine::ParticleSystem>();
  stream->looping = true;
  stream->rateOverTime = 60;
  // At 60 particles a second living at most 1 second, about 60 are alive at once, so this limit
  // does not cut the stream.
  stream->maxParticles = 120;
  stream->startLifetime = {0.8f, 1};
  stream->startSpeed = {5, 6};
  // Added once its three children and the stream are in place; unlike the rope and the conveyor,
  // it is given no references here.
  pipe->AddComponent<game::Pipe>();
  GameObject* ball = Place(world, "Blown", {3.5f, 0});
  Body(ball, 1)->SetGravityScale(0.2f);
  ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
}

// Returns the worst link, not an average, so a single link out of step shows. Only x and y are
// compared, and an empty list gives 0.
float Drift(const std::vector<engine::Rigidbody2D*>& links) {
  float worst = 0;
  for (const engine::Rigidbody2D* link : links)
    worst = std::max(worst, glm::distance(glm::vec2(link->transform()->position()), link->position()));
  return worst;
}

void BM_ForcePropsFrame(benchmark::State& state) {
  World world;
  engine::PhysicsParticlePusher pusher;
  engine::ParticleSystem::SetPusher(&pusher);
  const std::vector<engine::Rigidbody2D*> links = BuildRope(world);
  BuildConveyor(world);
  BuildPipe(world);
  // 600 frames are 10 seconds of play.
  for (int i = 0; i < 600; ++i) world.Frame(kFrame);  // past the start and the first swings

  long allocations = 0;
  long frames = 0;
  float drift = 0;
  for (auto _ : state) {
    // Only the frame itself is counted for allocations; the drift check stays outside the count,
    // though inside the measured time.
    allocations += bench::AllocationsOf([&world] { world.Frame(kFrame); });
    drift = std::max(drift, Drift(links));
    ++frames;
  }
  // The pusher is a local variable but is registered for all particle systems. It is destroyed
  // before the world, which was declared earlier, so the registration has to end here or it would
  // point at a dead object.
  engine::ParticleSystem::SetPusher(nullptr);
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  state.counters["drift"] = drift;
  state.counters["links"] = kLinks;
}
BENCHMARK(BM_ForcePropsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
