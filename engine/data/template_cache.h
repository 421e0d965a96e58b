#pragma once
// The templates Resources has built in one world, by file: detached object trees that callers
// copy with Instantiate. They live as long as the world (or until Resources::UnloadAll).
#include <map>
#include <set>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/world_system.h"

namespace engine {

class TemplateCache final : public WorldSystem {
 public:
  explicit TemplateCache(World& world) : world_(world) {}
  ~TemplateCache() override = default;

  // The template built from `file`, or null when there is none (or it was destroyed).
  GameObject* Find(const std::string& file) const;
  // `prefabName` is the prefab's resource name ("Cups/TrueCup"); empty for a level template.
  void Store(const std::string& file, GameObject* root, std::string prefabName);
  // The resource name of the prefab whose template root is `root`; empty when it is none.
  std::string PrefabNameOf(const GameObject* root) const;

  // Marks `file` as being built; false when it already is (a file that refers to itself).
  bool BeginBuilding(const std::string& file) { return building_.insert(file).second; }
  void EndBuilding(const std::string& file) { building_.erase(file); }

  // Destroys every template at once; copies made from them are not touched.
  void Clear();

 private:
  struct Entry {
    Ref<GameObject> root;
    std::string prefabName;
  };
  World& world_;
  std::map<std::string, Entry, std::less<>> templates_;
  std::set<std::string, std::less<>> building_;
};

}  // namespace engine
