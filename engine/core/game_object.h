#pragma once
// A named object in the scene: tag, layer, active flag, a Transform and its components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class World;

class GameObject final : public Object {
 public:
  // Creates an active object in the current world, under `parent` (or as a scene root).
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // An active object found by name, or by a path of names from a root ("Canvas/GameUI").
  static GameObject* Find(std::string_view nameOrPath);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  Transform* transform() const { return transform_; }
  World* world() const { return world_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponentInstance(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Adds a component made elsewhere (by type name through the registry, by copy…).
  Component* AddComponentInstance(std::unique_ptr<Component> component);
  // Adds a component of a registered type; null when the type is unknown.
  Component* AddComponentByName(std::string_view typeName);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  Component* GetComponentByName(std::string_view typeName) const;
  // Depth first, this object included; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parents.
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The physics messages that some component of this object overrides (physics_message bits),
  // kept up to date as components come and go.
  uint8_t physicsMessages() const { return physicsMessages_; }
  bool destroyQueued() const { return destroyQueued_; }

 private:
  friend class World;
  friend class Transform;
  GameObject(World* world, std::string name);
  void RefreshPhysicsMessages();

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool attached_ = false;  // part of the scene (objects being built are not yet)
  bool destroyQueued_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  uint8_t physicsMessages_ = 0;
  size_t worldSlot_ = 0;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children())
    for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (T* found = t->gameObject()->GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

// Ref<T> needs to know how a game object answers for a component handle.
template <class T>
T* ResolveRefTarget(Object* target) {
  if (T* direct = dynamic_cast<T*>(target)) return direct;
  if constexpr (!std::is_same_v<T, GameObject>) {
    if (auto* go = dynamic_cast<GameObject*>(target)) return go->GetComponent<T>();
  }
  return nullptr;
}

template <class T>
const char* Ref<T>::TargetKind() const {
  if constexpr (requires { T::kTypeName; })
    return T::kTypeName;
  else if constexpr (std::is_same_v<T, GameObject>)
    return "GameObject";
  else
    return "object";
}

}  // namespace engine
