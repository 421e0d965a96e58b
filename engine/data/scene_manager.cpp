/*
 * Forwards scene requests to the SceneLoader of the current world. Names are first turned into
 * indices, so all four load calls meet in StartByIndex, which checks the list before it hands the
 * file to the loader. The class holds no state of its own: the active scene, the kept roots and
 * the waiting loads belong to the loader, and therefore to one world.
 */
#include "engine/data/scene_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/content_files.h"
#include "engine/data/load_report.h"
#include "engine/data/scene_list.h"
#include "engine/data/scene_loader.h"

namespace engine {
namespace {
// Used in messages only; the path that is read comes from SceneList::Read.
constexpr const char* kListFile = "content/scenes/list.json";
}  // namespace

bool SceneManager::LoadScene(std::string_view name) {
  auto operation = StartByName(name, /*background=*/false);
  // A plain load that was read stays pending until a frame activates it, so an operation that is
  // already done means the file could not be read.
  return operation && !operation->isDone();
}

bool SceneManager::LoadScene(int buildIndex) {
  auto operation = StartByIndex(buildIndex, /*background=*/false);
  return operation && !operation->isDone();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return StartByName(name, /*background=*/true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return StartByIndex(buildIndex, /*background=*/true);
}

int SceneManager::sceneCountInBuildSettings() {
  LoadReport report;
  const int count = SceneList::Read(report).size();
  report.Publish();
  return count;
}

std::string SceneManager::activeSceneName() {
  SceneLoader* loader = Loader();
  return loader ? loader->activeSceneName() : std::string();
}

int SceneManager::activeSceneBuildIndex() {
  SceneLoader* loader = Loader();
  return loader ? loader->activeSceneBuildIndex() : -1;
}

std::shared_ptr<AsyncOperation> SceneManager::StartByName(std::string_view name, bool background) {
  LoadReport report;
  const int index = SceneList::Read(report).IndexOf(name);
  report.Publish();
  if (index < 0) {
    LogError("SceneManager: no scene '" + std::string(name) + "' in " + kListFile);
    return nullptr;
  }
  return StartByIndex(index, background);
}

std::shared_ptr<AsyncOperation> SceneManager::StartByIndex(int buildIndex, bool background) {
  LoadReport report;
  const SceneList list = SceneList::Read(report);
  report.Publish();
  const std::string name = list.NameAt(buildIndex);
  // NameAt gives an empty name for an index out of range, for example 7 in a list of 3.
  if (name.empty()) {
    LogError("SceneManager: no scene with index " + std::to_string(buildIndex) + " in " + kListFile + " (it lists " +
             std::to_string(list.size()) + ")");
    return nullptr;
  }
  SceneLoader* loader = LoaderOfCurrentWorld();
  if (!loader) {
    LogError("SceneManager: no world to load scene '" + name + "' into");
    return nullptr;
  }
  // Both flags must agree: LoadScene always reads at once, and LoadSceneAsync does so too when the
  // loader's background reading is off.
  return loader->Start(name, buildIndex, ResourceFile("scenes", name), background && loader->readsInBackground());
}

void SceneManager::DontDestroyOnLoad(GameObject* target) {
  SceneLoader* loader = LoaderOfCurrentWorld();
  if (!target || !loader) return;
  // The loader compares only scene roots when it clears the old scene, so the topmost parent is
  // what has to be registered.
  loader->KeepAcrossLoads(target->transform()->root()->gameObject());
}

// Creates the loader if needed, so a choice made before the first load still applies to it.
void SceneManager::SetReadsInBackground(bool background) {
  if (SceneLoader* loader = LoaderOfCurrentWorld()) loader->SetReadsInBackground(background);
}

SceneLoader* SceneManager::LoaderOfCurrentWorld() {
  World* world = World::Current();
  if (!world) return nullptr;
  auto* loader = world->GetSystem<SceneLoader>();
  return loader ? loader : world->AddSystem<SceneLoader>(*world);
}

// Unlike LoaderOfCurrentWorld this creates nothing, so asking for the active scene leaves the
// world unchanged.
SceneLoader* SceneManager::Loader() {
  World* world = World::Current();
  return world ? world->GetSystem<SceneLoader>() : nullptr;
}

}  // namespace engine
