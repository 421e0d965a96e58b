#pragma once
// WorldRef<T>: a Ref<T> of which every world keeps its own, for the game's singletons. A
// singleton declared
//
//   static inline engine::WorldRef<GameController> Instance;
//
// is used exactly like a `static inline engine::Ref<GameController> Instance;` (set in Awake,
// read as a pointer, null once its object is destroyed), but each world sees only the instance
// its own scene made. Turning an existing singleton per-world is that one-word change.
#include "engine/core/ref.h"
#include "engine/core/world_local.h"

namespace engine {

template <class T>
class WorldRef {
 public:
  WorldRef() = default;
  WorldRef(const WorldRef&) = delete;
  WorldRef& operator=(const WorldRef&) = delete;

  WorldRef& operator=(T* target) {
    *ref_ = target;
    return *this;
  }
  WorldRef& operator=(std::nullptr_t) {
    *ref_ = nullptr;
    return *this;
  }

  T* get() const { return ref_->get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  // The instance `world` made, current or not.
  T* In(World& world) const { return ref_.In(world).get(); }

 private:
  WorldLocal<Ref<T>> ref_;
};

}  // namespace engine
