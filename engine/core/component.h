#pragma once
// A Component hangs on a GameObject. Every component type declares itself with
// PARABOLA_COMPONENT(Type, Base) and lists its authored fields in Visit().
#include <memory>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;
class Collider2D;
class Collision2D;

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
};

}  // namespace engine

#define PARABOLA_COMPONENT(Type, BaseType)                                                          \
 public:                                                                                            \
  using Base = BaseType;                                                                            \
  static constexpr const char* kTypeName = #Type;                                                   \
  const char* TypeName() const override { return kTypeName; }                                       \
  std::unique_ptr<::engine::Component> NewEmpty() const override { return std::make_unique<Type>(); } \
                                                                                                    \
 public:
