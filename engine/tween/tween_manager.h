#pragma once
// Runs the tweens of one world, each frame after the routines and before LateUpdate, in scaled
// time (or real time for tweens that ignore the time scale). Tween records are pooled: a steady
// frame allocates nothing. A tween whose target is destroyed is dropped without a callback.
#include <cstdint>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_record.h"

namespace engine {

class Component;
class Object;
class World;

class TweenManager final : public WorldSystem {
 public:
  explicit TweenManager(World& world);

  // The manager of `world`, added on first use.
  static TweenManager& Of(World& world);
  // The manager of the current world if it has one.
  static TweenManager* Current();

  // A fresh tween on `target`, to be filled in by the caller; it starts on the next update.
  TweenHandle Create(TweenKind kind, Component* target, float seconds);
  // The record of a running tween, or null once it is over.
  TweenRecord* Find(TweenHandle handle);
  void Kill(TweenHandle handle, bool complete);
  // Every tween on `target`: a component, or a game object for the tweens of its components.
  int KillAll(const Object* target, bool complete);
  size_t activeCount() const;

  void AfterUpdate(float scaledDelta) override;

 private:
  void Advance(uint32_t slot, float seconds);
  void CaptureStart(TweenRecord& r);
  void Apply(TweenRecord& r, float eased, bool forward);
  void Complete(uint32_t slot);
  void ReleaseFinished();

  World& world_;
  std::vector<TweenRecord> records_;
  std::vector<uint32_t> running_;  // slots in the order their tweens were made
  std::vector<uint32_t> free_;
};

}  // namespace engine
