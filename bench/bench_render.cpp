// Drawing a busy frame with the SDL software renderer at 1080 × 1920:
//   BM_RenderBusyFrame  one 1/60 s frame of 200 sprites (some turning, some tiled), 500 live
//                       particles in five effects and 30 labels with colour tags on a canvas.
//                       Counter allocs_per_frame: heap allocations one such frame makes (goal 0).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_counter.h"
#include "engine/backends/sdl/sdl_render_device.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kSprites[] = {"balls/ball_classic_red", "balls/ball_soccer", "cups/cup_classic_back",
                                    "cups/cup_classic_front", "blocks/block_red", "blocks/block_green",
                                    "props/star", "props/tnt_crate"};

// Turns its object a little every frame, so the sprite takes the renderer's triangle path.
class Spinner final : public Behaviour {
  PARABOLA_COMPONENT(Spinner, Behaviour)
  void Update() override { transform()->Rotate({0, 0, 90 * kFrame}); }
};

void AddSprites() {
  auto* sky = GameObject::Create("Sky")->AddComponent<SpriteRenderer>();
  sky->sprite = "background/sky";
  sky->sortingLayerName = "Background";
  for (int i = 0; i < 199; ++i) {
    GameObject* go = GameObject::Create("Sprite " + std::to_string(i));
    go->transform()->SetPosition({-4.5f + (i % 10), -8.5f + static_cast<float>(i / 10) * 0.9f, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = kSprites[i % 8];
    r->sortingOrder = i % 3;
    if (i % 7 == 0) go->AddComponent<Spinner>();
    if (i % 25 == 0) {
      r->drawMode = SpriteDrawMode::Tiled;
      r->size = {3, 1};
      r->material().mainTextureOffset = {0.3f, 0};
    }
  }
}

// Five steady effects of 100 particles each: 100 a second living one second.
void AddParticles() {
  for (int i = 0; i < 5; ++i) {
    GameObject* go = GameObject::Create("Effect " + std::to_string(i));
    go->transform()->SetPosition({-4.f + 2 * i, 0, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->looping = true;
    ps->rateOverTime = 100;
    ps->startLifetime = {1, 1};
    ps->maxParticles = 100;
    ps->gravityModifier = 0.3f;
    ps->startColor = Color::FromBytes(255, 220, 90);
    ps->endColor = Color::FromBytes(255, 120, 60, 0);
    ps->sortingLayerName = "Effects";
  }
}

void AddTexts() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 30; ++i) {
    GameObject* go = GameObject::Create("Label " + std::to_string(i), canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->anchoredPosition = {i % 2 ? 250.f : -250.f, -60.f - 120.f * static_cast<float>(i / 2)};
    rt->sizeDelta = {500, 100};
    auto* text = go->AddComponent<Text>();
    text->text = "<color=#CD5C5C>LEVEL " + std::to_string(i + 1) + "</color> stars";
    text->fontSize = 48;
    text->alignment = TextAnchor::MiddleCenter;
  }
}

void BM_RenderBusyFrame(benchmark::State& state) {
  std::string error;
  auto device = SdlRenderDevice::Offscreen(1080, 1920, error);
  if (!device) {
    state.SkipWithError(("no software renderer: " + error).c_str());
    return;
  }
  {
    World world;
    world.AddSystem<RenderSystem>(world, *device, PARABOLA_DEFAULT_CONTENT_DIR);
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    AddSprites();
    AddParticles();
    AddTexts();
    for (int i = 0; i < 120; ++i) world.Frame(kFrame);  // warm-up: sprites, glyphs, particles settle

    long allocations = 0;
    for (auto _ : state) {
      allocations += bench::AllocationsOf([&world] { world.Frame(kFrame); });
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = world.GetSystem<RenderSystem>()->lastDrawCalls();
  }
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
