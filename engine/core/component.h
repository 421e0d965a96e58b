#pragma once
// A Component hangs on a GameObject. Every component type declares itself with
// PARABOLA_COMPONENT(Type, Base) and lists its authored fields in Visit().
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;
class Collider2D;
class Collision2D;

// The physics messages as bits, to tell which of them a component overrides.
namespace physics_message {
inline constexpr uint8_t kTriggerEnter = 1u << 0;
inline constexpr uint8_t kTriggerStay = 1u << 1;
inline constexpr uint8_t kTriggerExit = 1u << 2;
inline constexpr uint8_t kCollisionEnter = 1u << 3;
inline constexpr uint8_t kCollisionStay = 1u << 4;
inline constexpr uint8_t kCollisionExit = 1u << 5;
inline constexpr int kCount = 6;
inline constexpr uint8_t kAll = (1u << kCount) - 1;
}  // namespace physics_message

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  virtual const char* TypeName() const = 0;
  // A fresh component of the same type with default fields (Instantiate fills the fields in).
  virtual std::unique_ptr<Component> NewEmpty() const = 0;
  // Lists the authored fields: serves loading, copying, reference rewriting and state dumps.
  virtual void Visit(FieldVisitor&) {}
  // Calls a method by name (Invoke, animator clip events, buttons bound in scene data).
  // Overrides answer their own names and defer the rest to their base. True when handled.
  virtual bool CallMethod(std::string_view) { return false; }
  // Whether the component itself is switched on (only behaviours can be switched off).
  virtual bool IsEnabledSelf() const { return true; }

  // Lifecycle, called by the world in the documented order.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}

  // Physics messages, delivered after the world step.
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(Collision2D&) {}
  virtual void OnCollisionStay2D(Collision2D&) {}
  virtual void OnCollisionExit2D(Collision2D&) {}
  // The physics messages this component's type overrides (physics_message bits). A type
  // declared without PARABOLA_COMPONENT counts as receiving them all.
  virtual uint8_t PhysicsMessagesOverridden() const { return physics_message::kAll; }
  // The same, read once when the component was added to its object.
  uint8_t physicsMessages() const { return physicsMessages_; }

  template <class T>
  T* GetComponent() const;
  bool CompareTag(std::string_view tag) const;

  // Lifecycle bookkeeping, owned by the world.
  bool started() const { return started_; }
  // OnEnable has run and OnDisable has not yet.
  bool live() const { return live_; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;
  bool destroyQueued_ = false;
  int updateSlot_ = -1;  // index in the world's update list
  uint8_t physicsMessages_ = physics_message::kAll;
};

// Which physics messages a type overrides, from the types of &Type::OnTriggerEnter2D and so
// on (taken where the type's own private overrides can be named): the address of an inherited
// member is a pointer to a member of the class that declares it.
template <class TriggerEnter, class TriggerStay, class TriggerExit, class CollisionEnter, class CollisionStay,
          class CollisionExit>
constexpr uint8_t PhysicsMessagesOf() {
  using Trigger = void (Component::*)(Collider2D&);
  using Contact = void (Component::*)(Collision2D&);
  namespace m = physics_message;
  return static_cast<uint8_t>((std::is_same_v<TriggerEnter, Trigger> ? 0 : m::kTriggerEnter) |
                              (std::is_same_v<TriggerStay, Trigger> ? 0 : m::kTriggerStay) |
                              (std::is_same_v<TriggerExit, Trigger> ? 0 : m::kTriggerExit) |
                              (std::is_same_v<CollisionEnter, Contact> ? 0 : m::kCollisionEnter) |
                              (std::is_same_v<CollisionStay, Contact> ? 0 : m::kCollisionStay) |
                              (std::is_same_v<CollisionExit, Contact> ? 0 : m::kCollisionExit));
}

}  // namespace engine

#define PARABOLA_COMPONENT(Type, BaseType)                                                          \
 public:                                                                                            \
  using Base = BaseType;                                                                            \
  static constexpr const char* kTypeName = #Type;                                                   \
  const char* TypeName() const override { return kTypeName; }                                       \
  std::unique_ptr<::engine::Component> NewEmpty() const override { return std::make_unique<Type>(); } \
  /* A subclass that skipped the macro may override more: it counts as receiving everything. */      \
  uint8_t PhysicsMessagesOverridden() const override {                                              \
    if (typeid(*this) != typeid(Type)) return ::engine::physics_message::kAll;                      \
    return ::engine::PhysicsMessagesOf<decltype(&Type::OnTriggerEnter2D), decltype(&Type::OnTriggerStay2D), \
                                       decltype(&Type::OnTriggerExit2D), decltype(&Type::OnCollisionEnter2D), \
                                       decltype(&Type::OnCollisionStay2D), decltype(&Type::OnCollisionExit2D)>(); \
  }                                                                                                 \
                                                                                                    \
 public:
