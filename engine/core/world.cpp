/*
 * Owns the game objects and systems of one world and drives their life from creation through
 * frames to destruction. Attaching an object settles whether it is active, which wakes its
 * components, enables them and queues their first Start; the frame loop then calls only those both
 * live and started. Destroy requests wait in a queue flushed at the end of the frame, so objects
 * destroyed that way stay valid during the update passes. Callbacks may add, disable or destroy
 * things at almost any point, so state flags are set before callbacks run and loops go by index.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/field_recorder.h"
#include "engine/core/field_visitor.h"
#include "engine/core/field_writer.h"
#include "engine/core/log.h"
#include "engine/core/world_stack.h"

namespace engine {
namespace {

bool IsBehaviour(const Component* c) { return dynamic_cast<const Behaviour*>(c) != nullptr; }

using CopyPair = std::pair<const Object*, Object*>;

// Points every handle that named something inside the original at the matching copy.
// `copies` is sorted by original.
class RefRewriter final : public RefOnlyVisitor {
 public:
  explicit RefRewriter(const std::vector<CopyPair>& copies) : copies_(copies) {}
  void Field(const char*, RefBase& v) override {
    const Object* target = v.object();
    if (!target) return;
    // std::less gives a total order over unrelated pointers, which a plain < does not promise; the
    // sort in InstantiateDetached uses the same order.
    auto it = std::lower_bound(copies_.begin(), copies_.end(), target,
                               [](const CopyPair& pair, const Object* key) { return std::less<const Object*>()(pair.first, key); });
    // A handle to something outside the copied tree finds no match and goes on naming the original
    // target.
    if (it != copies_.end() && it->first == target) v.AssignObject(it->second);
  }
  using RefOnlyVisitor::Field;

 private:
  const std::vector<CopyPair>& copies_;
};

RoutineScheduler* CurrentScheduler() {
  World* world = World::Current();
  return world ? &world->routines() : nullptr;
}

}  // namespace

World::World() {
  objects_.reserve(1024);
  updateList_.reserve(1024);
  RoutineScheduler::SetCurrentLookup(&CurrentScheduler);
  // Runs before MakeCurrent, while Current() still names the world that was current before this
  // one.
  detail::WorldLocalSlots::Inherit(*this, Current());
  MakeCurrent();
}

World::~World() {
  // Whatever the teardown touches through the static front doors is this world's own.
  MakeCurrent();
  // Tear down without callbacks: the game is over for this world.
  for (auto& go : objects_) {
    // Everything is marked dead in a pass of its own, so when the first object is freed, all the
    // others already count as dead too.
    for (auto& c : go->components_) c->MarkDead();
    go->MarkDead();
  }
  roots_.clear();
  objects_.clear();
  systems_.clear();
  // Destroys that never ran still hold their targets' lifetimes.
  for (auto& [target, life] : destroyQueue_) life->Release();
  for (DelayedDestroy& d : delayedDestroys_)
    if (d.life) d.life->Release();
  ReleaseLocals();
  WorldStack::Forget(this);
}

// Last made, first released; a value whose teardown makes another is released in a later pass.
void World::ReleaseLocals() {
  while (std::any_of(locals_.begin(), locals_.end(), [](const auto& value) { return value != nullptr; }))
    for (size_t slot = locals_.size(); slot-- > 0;) {
      // The value is taken out of both tables before it is destroyed, so a lookup during its
      // teardown does not find it half gone.
      std::unique_ptr<WorldLocalValue> value = std::move(locals_[slot]);
      localValues_[slot] = nullptr;
      value.reset();
    }
}

World* World::Current() { return WorldStack::Current(); }

void World::MakeCurrent() { WorldStack::MakeCurrent(this); }

// ---------------------------------------------------------------- objects

GameObject* World::CreateDetached(std::string name) {
  auto go = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
  GameObject* raw = go.get();
  // Keeps objects_[worldSlot_] pointing at its own object, which lets Unregister remove it without
  // a search.
  raw->worldSlot_ = objects_.size();
  objects_.push_back(std::move(go));
  raw->AddComponent<Transform>();
  return raw;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
  GameObject* go = CreateDetached(std::move(name));
  Attach(go, parent);
  return go;
}

// Moves an object under a parent, or to the roots when parent is null. attached_ is true only for
// roots; an object with neither parent nor the flag is detached and appears in no list to unlink
// from. The active state is settled last, so callbacks see the finished hierarchy.
void World::Attach(GameObject* go, Transform* parent) {
  Transform* t = go->transform_;
  if (t->parent_) {
    std::erase(t->parent_->children_, t);
  } else if (go->attached_) {
    std::erase(roots_, go);
  }
  t->parent_ = parent;
  t->MarkWorldStale();
  if (parent) {
    parent->children_.push_back(t);
    go->attached_ = false;
  } else {
    roots_.push_back(go);
    go->attached_ = true;
  }
  UpdateActiveState(go, parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void World::OnActiveChanged(GameObject* go) {
  Transform* parent = go->transform_->parent_;
  // With no parent, attached_ decides: a root counts as having an active parent, while a detached
  // object stays inactive whatever its own flag says.
  UpdateActiveState(go, parent ? parent->gameObject()->activeInHierarchy_ : go->attached_);
}

void World::UpdateActiveState(GameObject* go, bool parentActive) {
  const bool now = parentActive && go->activeSelf_ && !go->destroyQueued_;
  // No change here means none below, since children depend on this state and their own flags; the
  // whole subtree is skipped.
  if (now == go->activeInHierarchy_) return;
  go->activeInHierarchy_ = now;
  auto& comps = go->components_;
  if (now) {
    // Awake and OnEnable per component; a callback that deactivates the object stops the walk.
    for (size_t i = 0; i < comps.size() && go->activeInHierarchy_; ++i) {
      // Fetched by index each time, because a callback may add a component and move the array.
      Component* c = comps[i].get();
      if (!c->awoken_) Wake(c);
      // Checked again because Awake may have deactivated the object, or toggled the component and
      // so made it live already; the live_ test prevents a second OnEnable.
      if (go->activeInHierarchy_ && c->IsEnabledSelf() && !c->live_) GoLive(c);
    }
  } else {
    for (size_t i = 0; i < comps.size(); ++i) {
      Component* c = comps[i].get();
      if (c->live_) GoDormant(c);
      // Routines stop for disabled behaviours as well. Pending invokes are kept and cancelled only
      // on destruction.
      if (auto* b = dynamic_cast<Behaviour*>(c)) routines_.StopAll(b);
    }
  }
  auto& children = go->transform_->children_;
  // Passes the current flag rather than `now`, since a callback above may have changed it.
  for (size_t i = 0; i < children.size(); ++i) UpdateActiveState(children[i]->gameObject(), go->activeInHierarchy_);
}

void World::Wake(Component* c) {
  // Set before Awake, so a nested activation cannot wake the component twice.
  c->awoken_ = true;
  if (IsBehaviour(c)) {
    // The slot is taken once and kept while the behaviour is disabled, so update order follows
    // waking order and not later toggles.
    c->updateSlot_ = static_cast<int>(updateList_.size());
    updateList_.push_back(c);
  }
  c->Awake();
}

void World::GoLive(Component* c) {
  c->live_ = true;
  c->OnEnable();
  // OnEnable may have disabled the component again, hence the live_ test. Only behaviours hold an
  // update slot, so other components get no Start.
  if (c->live_ && !c->started_ && !c->startQueued_ && c->updateSlot_ >= 0) {
    c->startQueued_ = true;
    pendingStart_.push_back(c);
  }
}

void World::GoDormant(Component* c) {
  // Cleared before OnDisable, so disabling the component again inside that callback does not call
  // it twice.
  c->live_ = false;
  c->OnDisable();
}

void World::OnComponentAdded(GameObject* go, Component* c) {
  // Counted even while the object is inactive; the matching decrement comes when the component is
  // destroyed.
  CountPhysicsMessages(c->physicsMessages_, +1);
  if (!go->activeInHierarchy_) return;
  Wake(c);
  if (go->activeInHierarchy_ && c->IsEnabledSelf() && !c->live_) GoLive(c);
}

void World::OnEnabledChanged(Behaviour* b) {
  // An inactive object's change needs no action now: activation reads the enabled flag itself.
  if (!b->gameObject()->activeInHierarchy_ || !b->awoken_) return;
  if (b->enabled() && !b->live_) GoLive(b);
  else if (!b->enabled() && b->live_) GoDormant(b);
}

// Copies one object and, recursively, its children, adding each original and its copy to `map`.
// Fields pass through a list of values, recorded from the original and then written to the copy.
// Handles inside the copies still name the originals until InstantiateDetached rewrites them.
GameObject* World::CopyHierarchy(const GameObject* original, std::vector<std::pair<const Object*, Object*>>& map) {
  GameObject* copy = CreateDetached(original->name_);
  copy->tag_ = original->tag_;
  copy->layer_ = original->layer_;
  copy->activeSelf_ = original->activeSelf_;
  map.emplace_back(original, copy);
  std::vector<FieldValue> values;
  for (const auto& c : original->components_) {
    Component* target = nullptr;
    // CreateDetached has already made the copy's Transform, so it is filled in rather than added
    // again.
    if (c.get() == original->transform_) {
      target = copy->transform_;
    } else {
      target = copy->AddComponentInstance(c->NewEmpty());
    }
    values.clear();
    FieldRecorder recorder(values);
    c->Visit(recorder);
    FieldWriter writer(values);
    target->Visit(writer);
    map.emplace_back(c.get(), target);
  }
  for (Transform* child : original->transform_->children_) {
    GameObject* childCopy = CopyHierarchy(child->gameObject(), map);
    // Linked directly instead of through Attach, so no activation runs on a half-copied tree.
    childCopy->transform_->parent_ = copy->transform_;
    copy->transform_->children_.push_back(childCopy->transform_);
  }
  return copy;
}

GameObject* World::InstantiateDetached(const GameObject* original) {
  if (!original) return nullptr;
  std::vector<CopyPair> pairs;
  GameObject* copy = CopyHierarchy(original, pairs);
  std::sort(pairs.begin(), pairs.end(), [](const CopyPair& a, const CopyPair& b) {
    return std::less<const Object*>()(a.first, b.first);
  });
  RefRewriter rewriter(pairs);
  // Game objects are in the pairs only as targets to look up; components are what holds the
  // handles to rewrite.
  for (auto& [from, to] : pairs)
    if (auto* c = dynamic_cast<Component*>(to)) c->Visit(rewriter);
  return copy;
}

GameObject* World::Instantiate(const GameObject* original, Transform* parent) {
  GameObject* copy = InstantiateDetached(original);
  if (!copy) return nullptr;
  // Only the top object is renamed: "Cup" becomes "Cup(Clone)" and its children keep their names.
  copy->name_ += "(Clone)";
  // Attached last, because this may run Awake, which must find all fields and handles in place.
  Attach(copy, parent);
  return copy;
}

// With a slash, the first part names a root: "/Canvas/Panel" looks for Panel under each root
// called Canvas until an active one is found. A plain name scans all active objects, and with
// duplicates the winner depends on storage order, which removals change.
GameObject* World::Find(std::string_view nameOrPath) const {
  if (nameOrPath.starts_with('/')) nameOrPath.remove_prefix(1);
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (GameObject* root : roots_) {
      if (root->name_ != rootName) continue;
      if (Transform* t = root->transform_->Find(nameOrPath.substr(slash + 1)); t && t->gameObject()->activeInHierarchy_)
        return t->gameObject();
    }
    return nullptr;
  }
  for (const auto& go : objects_)
    if (go->activeInHierarchy_ && go->name_ == nameOrPath) return go.get();
  return nullptr;
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object* target, float delay) {
  if (!target || !target->IsAlive()) return;
  if (delay > 0) {
    // Retaining the lifetime keeps its alive flag readable even if the target is destroyed before
    // the delay ends.
    target->lifetime()->Retain();
    // Due in scaled game time: at 10 s a delay of 2.5 is due at 12.5, and a time scale of 0 holds
    // it back.
    delayedDestroys_.push_back({target, target->lifetime(), time_.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    // The flag makes repeated requests one queue entry. On a game object it also bars
    // reactivation, through UpdateActiveState.
    if (go->destroyQueued_) return;
    go->destroyQueued_ = true;
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (c->destroyQueued_) return;
    c->destroyQueued_ = true;
  }
  target->lifetime()->Retain();
  destroyQueue_.emplace_back(target, target->lifetime());
}

void World::RunDelayedDestroys() {
  for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
    DelayedDestroy& d = delayedDestroys_[i];
    if (d.life && d.due <= time_.time) {
      // The target pointer may be used only while alive is set. This call has no delay, so it does
      // not grow the list that `d` refers into.
      if (d.life->alive) Destroy(d.target);
      d.life->Release();
      d.life = nullptr;
    }
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.life == nullptr; });
}

void World::FlushDestroyQueue() {
  // OnDestroy may destroy more; those go in the same flush.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    // Copied out of the queue, since OnDestroy may add entries and move the storage.
    auto [target, life] = destroyQueue_[i];
    if (life->alive) DestroyImmediate(target);
    life->Release();
  }
  destroyQueue_.clear();
  // The list is closed up here, after the frame's passes, because moving entries during a pass
  // would skip some.
  CompactUpdateList();
}

void World::DestroyImmediate(Object* target) {
  if (!target || !target->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    DestroyObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (c == c->gameObject()->transform_) {
      LogWarning("a Transform cannot be destroyed on its own: destroy '" + c->gameObject()->name() + "' instead");
      return;
    }
    DestroyComponentNow(c);
  }
}

namespace {
// Lists an object before its descendants, so walking the result backwards meets children first.
void MarkSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform()->children()) MarkSubtree(child->gameObject(), out);
}
}  // namespace

void World::DestroyObjectNow(GameObject* go) {
  std::vector<GameObject*> subtree;
  MarkSubtree(go, subtree);
  // Flagged before any callback, so OnDisable or OnDestroy can neither reactivate these objects
  // nor queue them again.
  for (GameObject* g : subtree) g->destroyQueued_ = true;
  UpdateActiveState(go, false);  // OnDisable through the subtree; routines stop
  for (GameObject* g : subtree) {
    for (auto& c : g->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        // Repeated here because UpdateActiveState does nothing for objects that were already
        // inactive.
        routines_.StopAll(b);
        routines_.CancelInvoke(b);
      }
      // A component that never woke gets no OnDestroy.
      if (c->awoken_) c->OnDestroy();
    }
  }
  // Unlink from the hierarchy, then free children before parents.
  Transform* t = go->transform_;
  if (t->parent_)
    std::erase(t->parent_->children_, t);
  else if (go->attached_)
    std::erase(roots_, go);
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) Unregister(*it);
}

void World::Unregister(GameObject* go) {
  for (auto& c : go->components_) {
    if (c->updateSlot_ >= 0) {
      // A hole is left instead of erasing, so other slots stay right and a pass in progress can go
      // on; CompactUpdateList closes it later.
      updateList_[static_cast<size_t>(c->updateSlot_)] = nullptr;
      ++updateListHoles_;
    }
    if (c->startQueued_) std::erase(pendingStart_, c.get());
    CountPhysicsMessages(c->physicsMessages_, -1);
    c->MarkDead();
  }
  go->MarkDead();
  const size_t slot = go->worldSlot_;
  // Swap and pop: removing slot 1 of five moves the object in slot 4 there and updates its slot.
  // `owned` frees the removed object on return, when the list is consistent again.
  std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->worldSlot_ = slot;
  }
  objects_.pop_back();
}

// Follows the order used for whole objects: disable, stop routines, OnDestroy, leave the lists,
// mark dead, free.
void World::DestroyComponentNow(Component* c) {
  if (c->live_) GoDormant(c);
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    routines_.StopAll(b);
    routines_.CancelInvoke(b);
  }
  if (c->awoken_) c->OnDestroy();
  if (c->updateSlot_ >= 0) {
    updateList_[static_cast<size_t>(c->updateSlot_)] = nullptr;
    ++updateListHoles_;
  }
  if (c->startQueued_) std::erase(pendingStart_, c);
  CountPhysicsMessages(c->physicsMessages_, -1);
  c->MarkDead();
  // Read before the erase, which frees the component.
  GameObject* go = c->gameObject();
  std::erase_if(go->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  go->RefreshPhysicsMessages();
}

// Adds delta to the count of each bit set in `messages`, then rebuilds the world's mask from all
// counts. With messages 5, counts 0 and 2 change; a bit stays in the mask while at least one
// component holds it.
void World::CountPhysicsMessages(uint8_t messages, int delta) {
  physicsMessages_ = 0;
  for (size_t bit = 0; bit < physicsMessageCounts_.size(); ++bit) {
    if ((messages >> bit) & 1u) physicsMessageCounts_[bit] += delta;
    if (physicsMessageCounts_[bit] > 0) physicsMessages_ |= static_cast<uint8_t>(1u << bit);
  }
}

void World::CompactUpdateList() {
  if (updateListHoles_ == 0) return;
  size_t out = 0;
  for (Component* c : updateList_) {
    if (!c) continue;
    c->updateSlot_ = static_cast<int>(out);
    // The write index never passes the read index, so packing in place loses nothing: A, hole, B
    // becomes A, B with slots 0 and 1.
    updateList_[out++] = c;
  }
  updateList_.resize(out);
  updateListHoles_ = 0;
}

// ---------------------------------------------------------------- the frame

// A system can be added while the systems run (a contact message that starts the world's first
// tween adds the tween manager), so each pass walks the systems as they were when it began. The
// outermost pass keeps its list in a buffer of the world, so a steady frame allocates nothing; a
// pass started inside another gets a list of its own.
template <class F>
void World::ForEachSystem(F&& f) {
  std::vector<WorldSystem*> nested;
  std::vector<WorldSystem*>& running = systemPassDepth_ == 0 ? systemPass_ : nested;
  running.clear();
  for (auto& s : systems_) running.push_back(s.get());
  ++systemPassDepth_;
  for (WorldSystem* s : running) f(*s);
  --systemPassDepth_;
}

void World::AddSystemInstance(std::unique_ptr<WorldSystem> system) {
  systems_.push_back(std::move(system));
  // A stable sort keeps systems of equal order in the sequence they were added.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

void World::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    // Swapping lets Start queue more components without disturbing this batch; the outer loop
    // repeats until none wait, so those start in the same call.
    startBatch_.swap(pendingStart_);
    for (size_t i = 0; i < startBatch_.size(); ++i) {
      Component* c = startBatch_[i];
      if (!c) continue;
      c->startQueued_ = false;
      // A component disabled while waiting is passed over, and as its queued flag is now clear,
      // GoLive can queue it again.
      if (c->live_ && !c->started_) {
        c->started_ = true;
        c->Start();
      }
    }
    startBatch_.clear();
  }
}

template <class Fn>
void World::ForEachLiveBehaviour(Fn&& fn) {
  // Behaviours woken during the pass are not called until they have started.
  const size_t count = updateList_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updateList_[i];
    if (c && c->live_ && c->started_) fn(c);
  }
}

// Turns a varying frame time into whole steps: with a step of 0.02, a delta of 0.05 on an empty
// accumulator runs two and leaves 0.01 for the next frame. With a maximum delta of a third of a
// second, maxSteps is 17.
void World::FixedSteps(float scaledDelta) {
  fixedAccumulator_ += scaledDelta;
  const float step = time_.fixedDeltaTime;
  // The scaled delta is at most maximumDeltaTime, so the catch-up after a long frame is bounded
  // by this many steps and the accumulator never keeps more than one step.
  const int maxSteps = static_cast<int>(time_.maximumDeltaTime / step) + 1;
  int steps = 0;
  // The small slack lets a step run when rounding leaves the sum just under a full step.
  while (fixedAccumulator_ >= step - 1e-6 && steps < maxSteps) {
    fixedAccumulator_ -= step;
    ++steps;
    time_.fixedTime += step;
    // While set, Time::time and Time::deltaTime answer with the fixed clock.
    time_.inFixedStep = true;
    ForEachLiveBehaviour([](Component* c) { c->FixedUpdate(); });
    ForEachSystem([step](WorldSystem& s) { s.FixedStep(step); });
    time_.inFixedStep = false;
    routines_.ResumeAfterFixedStep();
    // Behaviours created during this step are started before the next one, so they can take part
    // in it.
    RunPendingStarts();
  }
}

// Runs one frame: starts, physics steps, Update, invokes and routines, LateUpdate, rendering, then
// destruction. Unscaled time takes the full delta, but a 0.5 s frame at scale 1 moves game time by
// only a third of a second under the default maximum.
void World::Frame(float deltaSeconds) {
  MakeCurrent();
  time_.frameCount++;
  time_.unscaledDeltaTime = deltaSeconds;
  time_.unscaledTime += deltaSeconds;
  // maximumDeltaTime bounds the scaled step, so a long frame at a high time scale cannot push
  // game time ahead of the physics steps.
  const float scaledDelta = std::min(deltaSeconds * time_.timeScale, time_.maximumDeltaTime);
  // During the physics steps the routines still see the old game time; it advances only
  // afterwards, and the clock is then set again.
  routines_.SetClock(time_.time, time_.unscaledTime, time_.frameCount);

  ForEachSystem([](WorldSystem& s) { s.BeginFrame(); });
  RunPendingStarts();
  FixedSteps(scaledDelta);

  time_.time += scaledDelta;
  time_.deltaTime = scaledDelta;
  routines_.SetClock(time_.time, time_.unscaledTime, time_.frameCount);
  // Starts whatever became live during the physics steps after their last start pass, so Update
  // does not meet an unstarted behaviour.
  RunPendingStarts();
  ForEachLiveBehaviour([](Component* c) { c->Update(); });
  routines_.RunInvokes();
  routines_.ResumeAfterUpdate();
  // Comes after time has advanced, so delays ending this frame join the queue and are destroyed by
  // the flush below.
  RunDelayedDestroys();
  ForEachSystem([scaledDelta](WorldSystem& s) { s.AfterUpdate(scaledDelta); });
  ForEachLiveBehaviour([](Component* c) { c->LateUpdate(); });
  ForEachSystem([](WorldSystem& s) { s.Render(); });
  routines_.ResumeEndOfFrame();
  FlushDestroyQueue();
}

void World::SetApplicationFocus(bool focused) {
  ForEachLiveBehaviour([focused](Component* c) {
    // Both callbacks come from the same change, with pause the opposite of focus.
    c->OnApplicationFocus(focused);
    c->OnApplicationPause(!focused);
  });
}

// ---------------------------------------------------------------- shorthands

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  // Needs a current world; constructing a World makes it current.
  return World::Current()->Instantiate(original, parent);
}

void Destroy(Object* target, float delay) { World::Current()->Destroy(target, delay); }

}  // namespace engine
