#include "engine/data/prefab_blueprints.h"

#include <map>
#include <mutex>

#include "engine/core/world.h"
#include "engine/data/content_document.h"
#include "engine/data/object_reader.h"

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

// Reads the prefab in a world made for it (current on this thread until it goes) and records it.
std::shared_ptr<const PrefabBlueprints::Entry> Make(const std::shared_ptr<const ContentDocument>& document) {
  auto entry = std::make_shared<PrefabBlueprints::Entry>();
  entry->document = document;
  World reading;
  LoadReport report;
  if (GameObject* root = ObjectReader(reading, report).ReadTree(*document)) {
    GameObject* roots[] = {root};
    entry->blueprint = Blueprint::Record(roots);
  }
  entry->messages = report.messages();
  return entry;
}
}  // namespace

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
