#pragma once
// Writes objects back in the content format, with the same field declarations the reader uses,
// so that reading what was written gives the same objects: for state dumps and for tools that
// write levels. Prefab instances are written out in full (the link to the prefab is not kept).
#include <span>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class GameObject;
class ReferenceScope;

class ObjectWriter {
 public:
  // One object tree, as a prefab or level template file holds it; references inside it are
  // written as paths from `root`.
  static nlohmann::ordered_json WriteTree(GameObject& root);
  // Scene roots, as a scene file holds them ({"objects": [...]}).
  static nlohmann::ordered_json WriteScene(std::span<GameObject* const> roots);
  // One component: {"type": ..., fields...}, references named within `scope`.
  static nlohmann::ordered_json WriteComponent(Component& component, const ReferenceScope& scope);

 private:
  static nlohmann::ordered_json WriteObject(GameObject& go, const ReferenceScope& scope);
};

}  // namespace engine
