// The core frame loop and object copying:
//   BM_Instantiate200  copy and destroy a 200-object template whose components reference each
//                      other and an object outside it.
//   BM_Frame1000       one frame of 1000 active behaviours and 200 running routines.
//   BM_SteadyFrame     a frame of a settled scene (behaviours, every kind of routine wait,
//                      repeated invokes, looping tweens); counter allocs_per_frame is the number
//                      of heap allocations one such frame makes, and should be 0.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_visitor.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

#include "bench/allocation_counter.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60.f;

// A piece of a prop: points at its parent, its root and one object outside the template.
class Linked final : public Behaviour {
  PARABOLA_COMPONENT(Linked, Behaviour)
  Ref<GameObject> root;
  Ref<Transform> parent;
  Ref<GameObject> outside;
  float weight = 1;
  std::string label = "piece";
  void Visit(FieldVisitor& v) override {
    Base::Visit(v);
    v.Field("root", root);
    v.Field("parent", parent);
    v.Field("outside", outside);
    v.Field("weight", weight);
    v.Field("label", label);
  }
};

// Per-frame work a typical behaviour does: read time, move a little.
class Spinner final : public Behaviour {
  PARABOLA_COMPONENT(Spinner, Behaviour)
  float angle = 0;
  void Update() override {
    angle += 90 * Time::deltaTime();
    transform()->SetLocalEulerAngles({0, 0, angle});
  }
};

// Owns the routines: each kind of wait, looping for ever.
class Waiter final : public Behaviour {
  PARABOLA_COMPONENT(Waiter, Behaviour)
  int ticks = 0;
  Routine Looping(TimeAwaiter wait) {
    for (;;) {
      ++ticks;
      co_await wait;
    }
  }
  // Checks its condition every frame; it holds every third frame.
  Routine Polling() {
    for (;;) {
      const uint64_t from = Time::frameCount();
      co_await WaitUntil([from] { return Time::frameCount() >= from + 3; });
      ++ticks;
    }
  }
  bool CallMethod(std::string_view name) override {
    if (name == "CountTheRepeatedInvokes") {
      ++ticks;
      return true;
    }
    return Base::CallMethod(name);
  }
};

// 1 root, 19 children, each with 9 grandchildren and a component on every object.
GameObject* BuildTemplate(GameObject* outside) {
  GameObject* root = GameObject::Create("Prop");
  auto link = [&](GameObject* go, Transform* parent) {
    Linked* l = go->AddComponent<Linked>();
    l->root = root;
    l->parent = parent;
    l->outside = outside;
  };
  link(root, nullptr);
  for (int i = 0; i < 19; ++i) {
    GameObject* child = GameObject::Create("Part" + std::to_string(i), root->transform());
    link(child, root->transform());
    for (int j = 0; j < 9; ++j) link(GameObject::Create("Piece" + std::to_string(j), child->transform()), child->transform());
  }
  root->SetActive(false);  // the template itself stays out of play
  return root;
}

void BM_Instantiate200(benchmark::State& state) {
  World world;
  GameObject* outside = GameObject::Create("Outside");
  GameObject* prop = BuildTemplate(outside);
  for (auto _ : state) {
    GameObject* copy = world.Instantiate(prop);
    benchmark::DoNotOptimize(copy);
    world.DestroyImmediate(copy);
  }
  state.counters["objects"] = 200;
}
BENCHMARK(BM_Instantiate200)->Unit(benchmark::kMicrosecond);

void StartRoutines(Waiter* w, int index) {
  switch (index % 6) {
    case 0: w->StartCoroutine(w->Looping(NextFrame())); break;
    case 1: w->StartCoroutine(w->Looping(Wait(0.05 + 0.01 * (index % 5)))); break;
    case 2: w->StartCoroutine(w->Looping(WaitRealtime(0.1))); break;
    case 3: w->StartCoroutine(w->Looping(EndOfFrame())); break;
    case 4: w->StartCoroutine(w->Looping(NextFixedStep())); break;
    default: w->StartCoroutine(w->Polling()); break;
  }
}

// 1000 spinning behaviours on 500 objects and 200 routines on 200 more.
void BuildBusyScene(World& world) {
  for (int i = 0; i < 500; ++i) {
    GameObject* go = GameObject::Create("Busy" + std::to_string(i));
    go->AddComponent<Spinner>();
    go->AddComponent<Spinner>();
  }
  for (int i = 0; i < 200; ++i) StartRoutines(GameObject::Create("Timer" + std::to_string(i))->AddComponent<Waiter>(), i);
  world.Frame(kFrame);  // Start runs; everything is in its steady loop from here
}

void BM_Frame1000(benchmark::State& state) {
  World world;
  BuildBusyScene(world);
  for (auto _ : state) world.Frame(kFrame);
  state.counters["routines"] = static_cast<double>(world.routines().RunningCount());
}
BENCHMARK(BM_Frame1000)->Unit(benchmark::kMicrosecond);

void BM_SteadyFrame(benchmark::State& state) {
  World world;
  BuildBusyScene(world);
  for (int i = 0; i < 50; ++i) {
    GameObject* go = GameObject::Create("Bouncer" + std::to_string(i));
    Tween::Scale(go->transform(), 1.2f, 0.4f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    Tween::LocalMoveY(go->transform(), 2, 1).SetLoops(-1, LoopType::Restart);
    const std::vector<glm::vec3> points = {{1, 1, 0}, {2, 0, 0}, {1, -1, 0}};
    Tween::Path(go->transform(), points, 2).SetClosed().SetLookAhead(0.02f).SetLoops(-1);
    go->AddComponent<Waiter>()->InvokeRepeating("CountTheRepeatedInvokes", 0.1f, 0.1f);
  }
  for (int i = 0; i < 120; ++i) world.Frame(kFrame);  // pools and lists reach their working sizes

  long allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    allocations += bench::AllocationsOf([&world] { world.Frame(kFrame); });
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
