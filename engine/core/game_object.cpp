/*
 * Passes creation, lookup and activation on to the World and keeps the object's own component
 * list. Typed and by-name adding both end in AddComponentInstance, which takes ownership, sets the
 * back pointer and merges the physics message bits before the world is told, so those fields are
 * already set when OnComponentAdded runs.
 */
#include "engine/core/game_object.h"

#include "engine/core/component_registry.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World* world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current()->CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return World::Current()->Find(nameOrPath); }

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  world_->OnActiveChanged(this);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->physicsMessages_ = raw->PhysicsMessagesOverridden();
  physicsMessages_ |= raw->physicsMessages_;
  components_.push_back(std::move(component));
  // The first Transform wins; a later one is stored but leaves transform_ as it was.
  if (auto* t = dynamic_cast<Transform*>(raw); t && !transform_) transform_ = t;
  world_->OnComponentAdded(this, raw);
  return raw;
}

void GameObject::RefreshPhysicsMessages() {
  // Rebuilt from zero because OR can only add bits, and another component may still hold the same
  // bit.
  physicsMessages_ = 0;
  for (const auto& c : components_) physicsMessages_ |= c->physicsMessages_;
}

Component* GameObject::AddComponentByName(std::string_view typeName) {
  auto component = ComponentRegistry::Create(typeName);
  return component ? AddComponentInstance(std::move(component)) : nullptr;
}

Component* GameObject::GetComponentByName(std::string_view typeName) const {
  for (const auto& c : components_)
    if (typeName == c->TypeName()) return c.get();
  return nullptr;
}

}  // namespace engine
