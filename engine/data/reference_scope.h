#pragma once
// How files name the objects and components their fields refer to. A reference is a path of
// object names from the file's root, separated by '/', optionally followed by ':' and a
// component type name:
//   "."                            the root object itself
//   "Dynamic/Ball 1"               an object below the root
//   "Dynamic/Ball 1:Rigidbody2D"   its first Rigidbody2D
//   "Dynamic/Ball 1:Collider#1"    its second component of type Collider (counting from 0)
// In a scene file the first name is one of the scene's root objects.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

class ReferenceScope {
 public:
  // References within one object tree (a prefab or a level template), written from its root.
  static ReferenceScope OfTree(GameObject* root);
  // References within a scene: paths start with the name of one of `roots`.
  static ReferenceScope OfScene(std::vector<GameObject*> roots);

  struct Found {
    Object* target = nullptr;
    std::string problem;  // why nothing was found (then target is null)
    std::string warning;  // found, but the path was ambiguous
  };
  Found Find(std::string_view path) const;

  // The `occurrence`-th component (from 0) of type `type` on `go`, or null.
  static Component* NthComponent(const GameObject& go, std::string_view type, int occurrence);

  // The path Find resolves back to `target`; empty when the target lies outside the scope.
  std::string PathOf(const Object* target) const;

 private:
  ReferenceScope(GameObject* root, std::vector<GameObject*> sceneRoots)
      : root_(root), sceneRoots_(std::move(sceneRoots)) {}
  GameObject* FindObject(std::string_view path, Found& found) const;
  std::string ObjectPath(const GameObject* go) const;

  GameObject* root_;                    // tree scope
  std::vector<GameObject*> sceneRoots_;  // scene scope (root_ is null)
};

}  // namespace engine
