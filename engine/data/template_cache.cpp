/*
 * Maps a file to its template root and prefab name. Find looks up by file, while PrefabNameOf has
 * to scan the entries comparing root pointers.
 */
#include "engine/data/template_cache.h"

#include "engine/core/world.h"

namespace engine {

GameObject* TemplateCache::Find(const std::string& file) const {
  auto it = templates_.find(file);
  return it == templates_.end() ? nullptr : it->second.root.get();
}

void TemplateCache::Store(const std::string& file, GameObject* root, std::string prefabName) {
  templates_[file] = Entry{root, std::move(prefabName)};
}

std::string TemplateCache::PrefabNameOf(const GameObject* root) const {
  for (const auto& [file, entry] : templates_)
    if (entry.root.get() == root) return entry.prefabName;
  return {};
}

void TemplateCache::Clear() {
  // The roots go before the map is emptied, since its entries are how they are reached.
  for (auto& [file, entry] : templates_)
    if (entry.root) world_.DestroyImmediate(entry.root.get());
  templates_.clear();
}

}  // namespace engine
