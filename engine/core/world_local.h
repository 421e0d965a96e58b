#pragma once
// WorldLocal<T>: a value of which every World keeps its own copy. The static front doors of the
// engine and the game (Random, WallClock, Input, the prefs store, the singletons' `Instance`...)
// keep their state in one of these, so several worlds can run side by side on several threads
// while game code keeps calling the same static functions.
//
// Declare one where a plain static would go; it reads as the value of the world current on the
// calling thread, made on first use there:
//
//   static WorldLocal<State> state;                      // a State{} per world
//   static WorldLocal<State> state{[] { return Seed(); }}; // made by a function
//   static WorldLocal<Path> dir{WorldLocalInherits{}};   // a new world starts with a copy of the
//                                                        // value of the world that made it
//
// and use `*state` or `state->`. A thread with no current world has one value of its own kind
// for the whole process (tools and set-up before any world exists); it is meant for single-
// threaded set-up, not for threads running side by side.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class World;

// What a world stores for one WorldLocal.
class WorldLocalValue {
 public:
  virtual ~WorldLocalValue() = default;
  virtual void* get() = 0;
};

// Marks a WorldLocal whose new worlds start with a copy of the creating world's value.
struct WorldLocalInherits {};

namespace detail {

template <class T>
class WorldLocalBox final : public WorldLocalValue {
 public:
  template <class Make>
  explicit WorldLocalBox(Make&& make) : value_(make()) {}
  void* get() override { return &value_; }
  // A copy for a world made while this one's world was current (inheriting values only).
  static std::unique_ptr<WorldLocalValue> Copy(WorldLocalValue& from) {
    const T& value = *static_cast<const T*>(from.get());
    return std::make_unique<WorldLocalBox>([&value] { return value; });
  }

 private:
  T value_;
};

// The slots every WorldLocal of the process occupies in each world.
class WorldLocalSlots {
 public:
  using Copier = std::unique_ptr<WorldLocalValue> (*)(WorldLocalValue&);
  // A fresh slot; one with a copier is copied into every new world.
  static size_t Reserve(Copier copier);
  // The current world's value in `slot`; null when it has not made it yet, or when this thread
  // has no world (then `world` is left null).
  static void* Find(size_t slot, World*& world);
  static void* FindIn(World& world, size_t slot);
  // Keeps `value` in `world` and returns it.
  static void* Store(World& world, size_t slot, std::unique_ptr<WorldLocalValue> value);
  // The value of threads without a world, made by `make(maker)` on first use.
  static void* Detached(size_t slot, std::unique_ptr<WorldLocalValue> (*make)(const void*), const void* maker);
  // Gives a new world the inheriting values of `from` (or the detached ones when it is null).
  static void Inherit(World& fresh, World* from);
};

}  // namespace detail

template <class T>
class WorldLocal {
 public:
  using Make = T (*)();

  WorldLocal() : WorldLocal(Make([] { return T{}; })) {}
  explicit WorldLocal(Make make) : make_(make), slot_(detail::WorldLocalSlots::Reserve(nullptr)) {}
  explicit WorldLocal(WorldLocalInherits, Make make = [] { return T{}; })
      : make_(make), slot_(detail::WorldLocalSlots::Reserve(&detail::WorldLocalBox<T>::Copy)) {}
  WorldLocal(const WorldLocal&) = delete;
  WorldLocal& operator=(const WorldLocal&) = delete;

  // The current world's value (made on first use), or the value of threads without a world.
  T& get() const {
    World* world = nullptr;
    if (void* value = detail::WorldLocalSlots::Find(slot_, world)) return *static_cast<T*>(value);
    if (!world) return Detached();
    return *static_cast<T*>(detail::WorldLocalSlots::Store(*world, slot_, Box()));
  }
  T& operator*() const { return get(); }
  T* operator->() const { return &get(); }
  // The value of `world`, current or not (for code that serves objects of a given world).
  T& In(World& world) const {
    if (void* value = detail::WorldLocalSlots::FindIn(world, slot_)) return *static_cast<T*>(value);
    return *static_cast<T*>(detail::WorldLocalSlots::Store(world, slot_, Box()));
  }

 private:
  std::unique_ptr<WorldLocalValue> Box() const { return std::make_unique<detail::WorldLocalBox<T>>(make_); }
  T& Detached() const {
    auto make = [](const void* self) { return static_cast<const WorldLocal*>(self)->Box(); };
    return *static_cast<T*>(detail::WorldLocalSlots::Detached(slot_, make, this));
  }

  Make make_;
  size_t slot_;
};

}  // namespace engine
