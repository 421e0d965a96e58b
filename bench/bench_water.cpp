// The liquid pass's cost, drawn with the SDL software renderer at 1080 × 1920:
//   BM_WaterLevelFrame/1  one 1/60 s frame of the busiest water level (Normal/Level 95: the tank
//                         of 40 drops, every one in view) with its liquid pass: the drops drawn
//                         into the pooled target and the target laid over the scene.
//   BM_WaterLevelFrame/0  the same frame with the liquid pass switched off (the drops are not
//                         drawn at all).
// Counter allocs_per_frame: heap allocations one frame makes (goal 0). The note compares the
// two times.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/allocation_counter.h"
#include "bench/offscreen_device.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/backends/sdl/sdl_render_device.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"
#include "game/mechanisms/liquid_manager.h"
#include "game/replay/session.h"

namespace {

using namespace engine;

constexpr const char* kLevel = "Normal/Level 95";

// The level's own pass (the loaded prefab itself sits inactive among the roots).
game::LiquidManager* FindLiquid(GameObject& object) {
  if (!object.activeInHierarchy()) return nullptr;
  if (auto* liquid = object.GetComponent<game::LiquidManager>()) return liquid;
  for (Transform* child : object.transform()->children())
    if (game::LiquidManager* found = FindLiquid(*child->gameObject())) return found;
  return nullptr;
}

void BM_WaterLevelFrame(benchmark::State& state) {
  const bool withPass = state.range(0) != 0;
  SDL_Init(0);
  auto device = bench::OffscreenDeviceOrSkip(state, 1080, 1920);
  if (!device) return;
  {
    World world;
    world.AddSystem<EventSystem>(world);
    world.AddSystem<AnimationSystem>(PARABOLA_DEFAULT_CONTENT_DIR);
    world.AddSystem<RenderSystem>(world, *device, PARABOLA_DEFAULT_CONTENT_DIR);
    world.AddSystem<AudioSystem>(std::make_shared<NullAudioBackend>(), std::string(PARABOLA_DEFAULT_CONTENT_DIR) + "/sounds");
    game::Session session(world, game::Session::Options{});
    if (!session.ready() || !session.StartLevel(kLevel)) {
      state.SkipWithError("the water level does not start");
      return;
    }
    session.RunFrames(240);  // the drops pour into the tank and settle
    game::LiquidManager* liquid = nullptr;
    for (GameObject* root : world.roots())
      if ((liquid = FindLiquid(*root))) break;
    if (!liquid) {
      state.SkipWithError("the water level has no liquid pass");
      return;
    }
    liquid->SetEnabled(withPass);
    session.RunFrames(10);

    long allocations = 0;
    for (auto _ : state) allocations += bench::AllocationsOf([&session] { session.Frame(); });
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = world.GetSystem<RenderSystem>()->lastDrawCalls();
  }
  SDL_Quit();
}
BENCHMARK(BM_WaterLevelFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
