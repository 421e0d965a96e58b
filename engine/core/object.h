#pragma once
// Base of everything a Ref<T> can point at: game objects and components. Each object carries a
// small shared lifetime token, so handles can tell when their target has been destroyed.
#include <cstdint>
#include <string>

namespace engine {

// Shared between an object and every handle to it; outlives the object while handles remain.
struct Lifetime {
  int handles = 1;  // the object's own hold counts as one
  bool alive = true;
  void Retain() { ++handles; }
  void Release() {
    if (--handles == 0) delete this;
  }
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // A number unique for the whole run; never reused.
  uint64_t GetInstanceID() const { return id_; }
  Lifetime* lifetime() const { return lifetime_; }
  bool IsAlive() const { return lifetime_->alive; }

 protected:
  // Called by the world once the object is truly gone: handles read null from then on.
  void MarkDead() { lifetime_->alive = false; }
  friend class World;

 private:
  uint64_t id_;
  Lifetime* lifetime_;
};

}  // namespace engine
