#include "engine/data/prefab_blueprints.h"

#include <map>
#include <mutex>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/content_document.h"
#include "engine/data/object_reader.h"
#include "engine/data/resources.h"
#include "engine/data/template_cache.h"

namespace engine {
namespace {
struct Cache {
  std::mutex mutex;
  std::map<const ContentDocument*, std::shared_ptr<const PrefabBlueprints::Entry>> entries;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// A reference to another prefab's template ({"prefab": "Cups/TrueCup"} in a field) is kept by
// that prefab's name, so each world points it at its own template of it.
std::optional<NamedSlot> NameTemplateTarget(const World& reading, const Object* target) {
  const auto* component = dynamic_cast<const Component*>(target);
  const GameObject* go = component ? component->gameObject() : dynamic_cast<const GameObject*>(target);
  const auto* templates = reading.GetSystem<TemplateCache>();
  if (!go || !templates) return std::nullopt;
  while (Transform* parent = go->transform()->parent()) go = parent->gameObject();
  const std::string prefab = templates->PrefabNameOf(go);
  if (prefab.empty()) return std::nullopt;
  const std::optional<size_t> position = Blueprint::PositionOf(*go, target);
  if (!position) return std::nullopt;
  return NamedSlot{prefab, *position};
}

// Reads the prefab in a world made for it (current on this thread until it goes) and records it.
std::shared_ptr<const PrefabBlueprints::Entry> Make(const std::shared_ptr<const ContentDocument>& document) {
  auto entry = std::make_shared<PrefabBlueprints::Entry>();
  entry->document = document;
  World reading;
  LoadReport report;
  if (GameObject* root = ObjectReader(reading, report).ReadTree(*document)) {
    GameObject* roots[] = {root};
    entry->blueprint = Blueprint::Record(roots, [&reading](const Object* target) { return NameTemplateTarget(reading, target); });
  }
  entry->messages = report.messages();
  return entry;
}
}  // namespace

std::vector<GameObject*> PrefabBlueprints::Entry::Build(World& world) const {
  return blueprint.Build(world, [](const std::string& prefab) { return Resources::LoadPrefab(prefab); });
}

std::shared_ptr<const PrefabBlueprints::Entry> PrefabBlueprints::Of(const std::shared_ptr<const ContentDocument>& document) {
  Cache& cache = TheCache();
  {
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.entries.find(document.get()); it != cache.entries.end()) return it->second;
  }
  // Made outside the lock: a prefab's own prefabs are made on the way. If two threads race for
  // one, the first stored wins.
  std::shared_ptr<const Entry> entry = Make(document);
  std::lock_guard lock(cache.mutex);
  return cache.entries.emplace(document.get(), std::move(entry)).first->second;
}

void PrefabBlueprints::Clear() {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  cache.entries.clear();
}

}  // namespace engine
