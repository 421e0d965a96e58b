#pragma once
// The world: every game object, the frame loop that drives their lifecycle, the routine
// scheduler, the destroy queue, the plugged-in systems, and the values of every WorldLocal
// (random generator, clock, input, prefs, the game's singletons...). Each thread has its own
// current world; the static helpers (GameObject::Create, Instantiate, Destroy, Time, and every
// front door built on WorldLocal) act on it, so worlds on different threads never meet.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/world_local.h"
#include "engine/core/world_system.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {

class Behaviour;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The calling thread's current world, or null.
  static World* Current();
  // Makes this the world the static helpers act on, on the calling thread (a new world does
  // this itself; its frame does it again). When a world goes away, the one made current before
  // it on each thread (if still alive) is current again.
  void MakeCurrent();

  // ---- objects ----
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // An object outside the scene: its components do not wake until Attach. Loaders build
  // hierarchies this way so that Awake sees every reference already set.
  GameObject* CreateDetached(std::string name);
  void Attach(GameObject* root, Transform* parent);
  // Deep copy of `original` under `parent` (null: a scene root). References that pointed inside
  // the original point inside the copy; the rest are kept. The copy's active objects are awake
  // and enabled before this returns.
  GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  // The copy without attaching it (for loaders that place it themselves).
  GameObject* InstantiateDetached(const GameObject* original);
  // Takes effect at the end of the frame (or after `delay` seconds of scaled time).
  void Destroy(Object* target, float delay = 0);
  // Takes effect at once; for tools and tests, never from inside a callback of the target.
  void DestroyImmediate(Object* target);

  const std::vector<GameObject*>& roots() const { return roots_; }
  GameObject* Find(std::string_view nameOrPath) const;
  size_t objectCount() const { return objects_.size(); }

  // ---- the frame ----
  // One frame of `deltaSeconds` real time.
  void Frame(float deltaSeconds);
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  RoutineScheduler& routines() { return routines_; }
  // Focus lost or regained: OnApplicationFocus and OnApplicationPause reach every live behaviour.
  void SetApplicationFocus(bool focused);

  // ---- systems ----
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  template <class T, class... Args>
  T* AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = system.get();
    AddSystemInstance(std::move(system));
    return raw;
  }
  template <class T>
  T* GetOrAddSystem() {
    if (T* t = GetSystem<T>()) return t;
    return AddSystem<T>();
  }
  void AddSystemInstance(std::unique_ptr<WorldSystem> system);

  // The physics messages that some component of this world overrides (physics_message bits).
  uint8_t physicsMessages() const { return physicsMessages_; }

  // ---- called by GameObject and Behaviour ----
  void OnComponentAdded(GameObject* go, Component* c);
  void OnActiveChanged(GameObject* go);
  void OnEnabledChanged(Behaviour* b);

 private:
  struct DelayedDestroy {
    Object* target;
    Lifetime* life;
    double due;
  };

  void UpdateActiveState(GameObject* go, bool parentActive);
  void Wake(Component* c);
  void GoLive(Component* c);
  void GoDormant(Component* c);
  void RunPendingStarts();
  template <class Fn>
  void ForEachLiveBehaviour(Fn&& fn);
  void FixedSteps(float scaledDelta);
  void FlushDestroyQueue();
  void RunDelayedDestroys();
  void DestroyObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void Unregister(GameObject* go);
  void CompactUpdateList();
  void ReleaseLocals();
  // A component with these overrides came (+1) or went (-1).
  void CountPhysicsMessages(uint8_t messages, int delta);
  GameObject* CopyHierarchy(const GameObject* original, std::vector<std::pair<const Object*, Object*>>& map);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> updateList_;  // awake behaviours in wake order; null where destroyed
  size_t updateListHoles_ = 0;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startBatch_;
  std::vector<std::pair<Object*, Lifetime*>> destroyQueue_;  // the lifetime outlives a target freed meanwhile
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  template <class F>
  void ForEachSystem(F&& f);
  std::vector<WorldSystem*> systemPass_;  // the systems the outermost pass walks
  int systemPassDepth_ = 0;
  TimeState time_;
  RoutineScheduler routines_;
  double fixedAccumulator_ = 0;
  // WorldLocal values by slot; the raw pointers are the same values, for a quick lookup.
  std::vector<std::unique_ptr<WorldLocalValue>> locals_;
  std::vector<void*> localValues_;
  friend class detail::WorldLocalSlots;
  std::array<int, physics_message::kCount> physicsMessageCounts_{};  // components overriding each message
  uint8_t physicsMessages_ = 0;
};

// Shorthands on the current world.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
  GameObject* copy = Instantiate(original->gameObject(), parent);
  return copy ? copy->GetComponent<T>() : nullptr;
}
void Destroy(Object* target, float delay = 0);

}  // namespace engine
