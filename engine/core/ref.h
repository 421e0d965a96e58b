#pragma once
// Ref<T>: a handle to an object or component that reads as null once its target is destroyed,
// so "the referenced object is gone" is an ordinary null check.
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Component;

// Type-erased view of a handle, used by the field visitor (loading, copying, reference rewriting).
class RefBase {
 public:
  RefBase() = default;
  RefBase(const RefBase& other) { Hold(other.object_, other.life_); }
  RefBase& operator=(const RefBase& other) {
    if (this != &other) {
      Lifetime* old = life_;
      Hold(other.object_, other.life_);
      if (old) old->Release();
    }
    return *this;
  }
  virtual ~RefBase() {
    if (life_) life_->Release();
  }

  // The target, or null when none was set or it has been destroyed.
  Object* object() const { return life_ && life_->alive ? object_ : nullptr; }
  // Points the handle at `target` if it is of the handle's type (a game object given to a
  // component handle resolves to its first component of that type). Returns false on a mismatch.
  virtual bool AssignObject(Object* target) = 0;
  // What the handle needs, for messages: "GameObject", "Transform", a component type name…
  virtual const char* TargetKind() const = 0;

 protected:
  void Hold(Object* object, Lifetime* life) {
    if (life) life->Retain();
    object_ = object;
    life_ = life;
  }
  void Set(Object* object) {
    Lifetime* old = life_;
    Hold(object, object ? object->lifetime() : nullptr);
    if (old) old->Release();
  }

 private:
  Object* object_ = nullptr;
  Lifetime* life_ = nullptr;
};

// Resolves an Object* to T*: direct cast, or the first T component of a game object.
template <class T>
T* ResolveRefTarget(Object* target);

template <class T>
class Ref final : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.get());
  }
  Ref(const Ref& other) : RefBase(other), typed_(other.typed_) {}
  Ref& operator=(const Ref& other) {
    RefBase::operator=(other);
    typed_ = other.typed_;
    return *this;
  }
  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    Reset(nullptr);
    return *this;
  }

  T* get() const { return object() ? typed_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  bool AssignObject(Object* target) override {
    if (!target) {
      Reset(nullptr);
      return true;
    }
    T* typed = ResolveRefTarget<T>(target);
    if (!typed) return false;
    Reset(typed);
    return true;
  }
  const char* TargetKind() const override;

 private:
  void Reset(T* target) {
    typed_ = target;
    Set(target ? dynamic_cast<Object*>(target) : nullptr);
  }
  T* typed_ = nullptr;
};

}  // namespace engine

// Resolving a handle needs the full GameObject; every user of Ref<T> gets it through here.
#include "engine/core/game_object.h"  // IWYU pragma: export
