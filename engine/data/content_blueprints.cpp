#include "engine/data/content_blueprints.h"

#include <algorithm>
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
enum class Shape { Tree, Scene };
using Key = std::pair<const ContentDocument*, Shape>;

struct Cache {
  std::mutex mutex;
  std::map<Key, std::shared_ptr<const ContentBlueprints::Entry>> entries;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// The files this thread is making blueprints of, to catch one that asks for itself.
std::vector<Key>& Making() {
  thread_local std::vector<Key> making;
  return making;
}

// A reference to a prefab's template ({"prefab": "Cups/TrueCup"} in a field) is kept by the
// prefab's name, so each world points it at its own template of it.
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

// Reads the file in a world made for it (current on this thread until it goes) and records it.
std::shared_ptr<const ContentBlueprints::Entry> Make(const std::shared_ptr<const ContentDocument>& document, Shape shape) {
  auto entry = std::make_shared<ContentBlueprints::Entry>();
  entry->document = document;
  World reading;
  LoadReport report;
  ObjectReader reader(reading, report);
  std::vector<GameObject*> roots;
  if (shape == Shape::Scene) roots = reader.ReadScene(*document);
  else if (GameObject* root = reader.ReadTree(*document)) roots.push_back(root);
  entry->blueprint = Blueprint::Record(roots, [&reading](const Object* target) { return NameTemplateTarget(reading, target); });
  entry->messages = report.messages();
  return entry;
}

std::shared_ptr<const ContentBlueprints::Entry> Of(const std::shared_ptr<const ContentDocument>& document, Shape shape) {
  const Key key{document.get(), shape};
  Cache& cache = TheCache();
  {
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.entries.find(key); it != cache.entries.end()) return it->second;
  }
  std::vector<Key>& making = Making();
  if (std::find(making.begin(), making.end(), key) != making.end()) return nullptr;
  // Made outside the lock: a file's prefabs are made on the way. If two threads race for one
  // file, the first stored wins.
  making.push_back(key);
  std::shared_ptr<const ContentBlueprints::Entry> entry = Make(document, shape);
  making.pop_back();
  std::lock_guard lock(cache.mutex);
  return cache.entries.emplace(key, std::move(entry)).first->second;
}
}  // namespace

std::vector<GameObject*> ContentBlueprints::Entry::Build(World& world) const {
  return blueprint.Build(world, [](const std::string& prefab) { return Resources::LoadPrefab(prefab); });
}

std::shared_ptr<const ContentBlueprints::Entry> ContentBlueprints::OfTree(const std::shared_ptr<const ContentDocument>& document) {
  return Of(document, Shape::Tree);
}

std::shared_ptr<const ContentBlueprints::Entry> ContentBlueprints::OfScene(const std::shared_ptr<const ContentDocument>& document) {
  return Of(document, Shape::Scene);
}

void ContentBlueprints::Clear() {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  cache.entries.clear();
}

}  // namespace engine
