#include "engine/data/template_cache.h"

#include "engine/core/world.h"

namespace engine {

GameObject* TemplateCache::Find(const std::string& file) const {
  auto it = templates_.find(file);
  return it == templates_.end() ? nullptr : it->second.get();
}

void TemplateCache::Store(const std::string& file, GameObject* root) { templates_[file] = root; }

void TemplateCache::Clear() {
  for (auto& [file, root] : templates_)
    if (root) world_.DestroyImmediate(root.get());
  templates_.clear();
}

}  // namespace engine
