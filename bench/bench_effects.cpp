// The hazards' and effects' cost per frame once they run:
//   BM_CrateChain/N  a row of eight TNT crates on a floor under N loose balls, with the scene's
//                    effects: the first crate is blown and the chain is played to its end (two
//                    seconds). Counters: allocs_per_frame (goal 0 without balls; the balls the
//                    blasts scatter make new contacts, which the physics records), chain_s (the
//                    time from the first blast to the last: 0.1 s a crate, 0.7 s for eight).
//   BM_BusyEffects   every firework of the win screen and the chapter's end playing, a blast, a
//                    splash and a mini-ball burst every half second, and the camera shaking: one
//                    frame per iteration after a second of warm-up. Counter allocs_per_frame
//                    (goal 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/anim/animation_system.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_particle_pusher.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/content_dir.h"
#include "engine/render/camera.h"
#include "game/mechanisms/tnt.h"
#include "game/media/camera_shake.h"
#include "game/media/effect_controller.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"
#include "game/shop/coin_controller.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60.f;
constexpr int kCrates = 8;

// A world as a session makes it (physics before anything else, animators), with the main
// scene's camera and effects.
void PrepareWorld(World& world) {
  world.MakeCurrent();
  PhysicsWorld::Of(world);
  world.AddSystem<AnimationSystem>(ContentDir());
  static PhysicsParticlePusher pusher;
  ParticleSystem::SetPusher(&pusher);
  GameObject* rig = GameObject::Create("Camera Rig");
  GameObject* camera = GameObject::Create("Main Camera", rig->transform());
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>();
  rig->AddComponent<game::CameraShake>();
  Instantiate(Resources::LoadPrefab("Effects/Effects"));
}

GameObject* Place(const char* prefab, glm::vec2 at) {
  GameObject* copy = Instantiate(Resources::LoadPrefab(prefab));
  copy->transform()->SetPosition({at, 0});
  return copy;
}

std::vector<game::TNT*> BuildChainScene(int balls) {
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition({0, -1, 0});
  floor->AddComponent<BoxCollider2D>()->SetSize({40, 1});
  std::vector<game::TNT*> crates;
  for (int i = 0; i < kCrates; ++i)
    crates.push_back(Place("Hazards/TNT", {-5.6f + 1.6f * static_cast<float>(i), -0.1f})->GetComponent<game::TNT>());
  // The balls wait on a shelf just out of the crates' reach, so none lights a fuse.
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->transform()->SetPosition({0, 1.6f, 0});
  shelf->AddComponent<BoxCollider2D>()->SetSize({14, 0.2f});
  for (int i = 0; i < balls; ++i) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({-6.0f + 0.65f * static_cast<float>(i), 2.2f, 0});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  }
  return crates;
}

void BM_CrateChain(benchmark::State& state) {
  long allocations = 0, frames = 0;
  double chainSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    PrepareWorld(*world);
    const std::vector<game::TNT*> crates = BuildChainScene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i) world->Frame(kFrame);  // the balls settle on the crates' far side
    crates.front()->Blow();
    state.ResumeTiming();
    int lastBlast = -1;
    for (int frame = 0; frame < 120; ++frame) {
      allocations += bench::AllocationsOf([&world] { world->Frame(kFrame); });
      ++frames;
      if (lastBlast < 0 && crates.back()->blown()) lastBlast = frame + 1;
    }
    state.PauseTiming();
    chainSeconds = static_cast<double>(lastBlast) * kFrame;
    world.reset();
    state.ResumeTiming();
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  state.counters["chain_s"] = chainSeconds;
}
BENCHMARK(BM_CrateChain)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BusyEffects(benchmark::State& state) {
  World world;
  PrepareWorld(world);
  game::EffectController* effects = game::EffectController::Instance;
  GameObject* water = GameObject::Create("Water");
  world.Frame(kFrame);  // the camera shake starts, and sets its instance
  effects->StartFireWork();
  effects->FireWorkEndGame();
  int frame = 0;
  auto step = [&] {
    if (frame % 30 == 0) {
      effects->ExplosionEffect({0, 1, 0});
      effects->WaterSplash(*water->transform(), {1, -2, 0});
      effects->BallMini({-1, 0, 0});
      game::CameraShake::Instance->Shake(0.1f, 0.2f);
    }
    if (frame % 90 == 0) effects->StartFireWork();  // the win screen opened again
    world.Frame(kFrame);
    ++frame;
  };
  for (int i = 0; i < 60; ++i) step();
  long allocations = 0;
  for (auto _ : state) allocations += bench::AllocationsOf(step);
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusyEffects)->Unit(benchmark::kMicrosecond);

// Fifteen coins flying from the win screen to the coin counter in the shipped main scene: the
// coins are reused and the path rewritten, so a frame of the flight allocates nothing.
void BM_CoinFlight(benchmark::State& state) {
  game::Session session;
  session.RunFrames(2);
  session.StartLevel("Normal/Level 1");
  session.RunSeconds(1);
  game::CoinController* coins = game::CoinController::Instance;
  coins->ActiveEffect(game::CoinController::kMaxFlyingCoins);  // a first launch sets the tweens' pool up
  session.RunSeconds(2);
  long allocations = 0, frames = 0;
  const int before = game::GameController::Instance->totalCoin;
  for (auto _ : state) {
    coins->ActiveEffect(game::CoinController::kMaxFlyingCoins);
    for (int frame = 0; frame < 120; ++frame) {
      allocations += bench::AllocationsOf([&session] { session.RunFrames(1); });
      ++frames;
    }
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  state.counters["coins_landed"] =
      benchmark::Counter(static_cast<double>(game::GameController::Instance->totalCoin - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CoinFlight)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
