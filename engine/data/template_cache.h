#pragma once
// The templates Resources has built in one world, by file: detached object trees that callers
// copy with Instantiate. They live as long as the world (or until Resources::UnloadAll).
#include <map>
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
  void Store(const std::string& file, GameObject* root);
  // Destroys every template at once; copies made from them are not touched.
  void Clear();

 private:
  World& world_;
  std::map<std::string, Ref<GameObject>, std::less<>> templates_;
};

}  // namespace engine
