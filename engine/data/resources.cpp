/*
 * Turns a resource name into a template object of the current world. Load and LoadPrefab differ
 * only in the folder they pass to LoadTemplate, which asks the world's TemplateCache first and
 * otherwise takes the parsed file from DocumentCache and builds it through ContentBlueprints. Only
 * a successful build is stored, so a failed name is tried again on the next call.
 */
#include "engine/data/resources.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/content_blueprints.h"
#include "engine/data/content_files.h"
#include "engine/data/document_cache.h"
#include "engine/data/load_report.h"
#include "engine/data/template_cache.h"

namespace engine {

namespace {
constexpr std::string_view kLevels = "levels";
constexpr std::string_view kPrefabs = "prefabs";
}  // namespace

GameObject* Resources::Load(std::string_view path) { return LoadTemplate(kLevels, path); }

GameObject* Resources::LoadPrefab(std::string_view path) { return LoadTemplate(kPrefabs, path); }

// Pointers returned by earlier loads in the current world must not be used after this, since its
// templates are destroyed.
void Resources::UnloadAll() {
  DocumentCache::Clear();
  ContentBlueprints::Clear();
  if (World* world = World::Current())
    if (auto* templates = world->GetSystem<TemplateCache>()) templates->Clear();
}

GameObject* Resources::LoadTemplate(std::string_view folder, std::string_view path) {
  World* world = World::Current();
  if (!world) {
    LogError("Resources: no world to load '" + std::string(path) + "' into");
    return nullptr;
  }
  const std::filesystem::path file = ResourceFile(folder, path);
  if (file.empty()) {
    LogError("Resources: '" + std::string(path) + "' is not a resource name (a path below content/" +
             std::string(folder) + ", without \"..\")");
    return nullptr;
  }
  auto* templates = world->GetSystem<TemplateCache>();
  if (!templates) templates = world->AddSystem<TemplateCache>(*world);
  // The key is the file's path, so a level and a prefab of the same name stay apart.
  const std::string key = file.string();
  if (GameObject* cached = templates->Find(key)) return cached;
  // From here on every path must reach EndBuilding; an early return would leave the key marked and
  // make later loads look like self-references.
  if (!templates->BeginBuilding(key)) {
    LogError(ContentDisplayName(file) + ": refers to itself as a prefab while it loads; use \".\" for its own root");
    return nullptr;
  }
  LoadReport report;
  GameObject* root = nullptr;
  if (std::shared_ptr<const ContentDocument> document = DocumentCache::Get(file, report)) {
    if (const std::shared_ptr<const ContentBlueprints::Entry> shared = ContentBlueprints::OfTree(document)) {
      report.Append(shared->messages);
      const std::vector<GameObject*> roots = shared->Build(*world);
      root = roots.empty() ? nullptr : roots.front();
    } else {
      LogError(ContentDisplayName(file) + ": refers to itself as a prefab while it loads; use \".\" for its own root");
    }
  }
  templates->EndBuilding(key);
  report.Publish();
  // Prefabs are stored with their resource name, levels with an empty one.
  if (root) templates->Store(key, root, folder == kPrefabs ? std::string(path) : std::string());
  return root;
}

}  // namespace engine
