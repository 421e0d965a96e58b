#include "engine/data/scene_loader.h"

#include <set>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/data/content_blueprints.h"
#include "engine/data/content_document.h"
#include "engine/data/content_files.h"
#include "engine/data/document_cache.h"
#include "engine/data/load_report.h"
#include "engine/platform/content_dir.h"

namespace engine {
namespace {
// Every prefab a document names, as an instance or in a reference. A structure field that
// happens to be called "prefab" only costs a file read that nothing uses.
void CollectPrefabNames(const Json& value, std::vector<std::string>& out) {
  if (value.is_object())
    if (auto prefab = value.find("prefab"); prefab != value.end() && prefab->is_string())
      out.push_back(prefab->get<std::string>());
  if (value.is_structured())
    for (const Json& inner : value) CollectPrefabNames(inner, out);
}
}  // namespace

struct SceneLoader::Load {
  std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
  std::string name;
  int buildIndex = -1;
  std::filesystem::path file;
  std::filesystem::path content = ContentDir();  // the world's, taken on its thread for the worker
  std::thread worker;
  // Written by the worker until the operation is marked read.
  std::shared_ptr<const ContentDocument> document;
  LoadReport report;

  // Parses the scene and every prefab it uses into the document cache, so that making the
  // objects on the main thread reads nothing from disk.
  void Read() {
    document = DocumentCache::Get(file, report, content);
    if (document) ReadPrefabs();
    operation->MarkRead();
  }

  void ReadPrefabs() {
    std::vector<std::string> names;
    CollectPrefabNames(document->root(), names);
    std::set<std::string> seen;
    for (size_t next = 0; next < names.size(); ++next) {
      operation->SetReadFraction(static_cast<float>(next + 1) / static_cast<float>(names.size() + 1));
      if (!seen.insert(names[next]).second) continue;
      const std::filesystem::path prefab = ResourceFile(content, "prefabs", names[next]);
      if (prefab.empty()) continue;
      // Problems are reported when the objects are made, with the place that uses the prefab.
      LoadReport unused;
      if (auto prefabDocument = DocumentCache::Get(prefab, unused, content)) CollectPrefabNames(prefabDocument->root(), names);
    }
  }
};

SceneLoader::SceneLoader(World& world) : world_(world) {}

SceneLoader::~SceneLoader() {
  for (auto& load : loads_)
    if (load->worker.joinable()) load->worker.join();
}

std::shared_ptr<AsyncOperation> SceneLoader::Start(std::string name, int buildIndex, std::filesystem::path file,
                                                   bool background) {
  auto load = std::make_unique<Load>();
  load->name = std::move(name);
  load->buildIndex = buildIndex;
  load->file = std::move(file);
  std::shared_ptr<AsyncOperation> operation = load->operation;
  if (background) {
    load->worker = std::thread([raw = load.get()] { raw->Read(); });
  } else {
    load->Read();
    if (!load->document) {  // nothing to activate: the current scene stays
      load->report.Publish();
      operation->MarkDone();
      return operation;
    }
  }
  loads_.push_back(std::move(load));
  return operation;
}

void SceneLoader::BeginFrame() {
  if (loads_.empty()) return;
  Load& next = *loads_.front();
  if (!next.operation->isRead() || !next.operation->allowSceneActivation()) return;
  if (next.worker.joinable()) next.worker.join();
  std::unique_ptr<Load> load = std::move(loads_.front());
  loads_.pop_front();
  Activate(*load);
}

void SceneLoader::Activate(Load& load) {
  if (load.document) {
    const std::shared_ptr<const ContentBlueprints::Entry> scene = ContentBlueprints::OfScene(load.document);
    load.report.Append(scene->messages);
    const std::vector<GameObject*> roots = scene->Build(world_);
    UnloadCurrentScene();
    for (GameObject* root : roots) world_.Attach(root, nullptr);
    activeName_ = load.name;
    activeIndex_ = load.buildIndex;
  }
  load.report.Publish();
  load.operation->MarkDone();
}

void SceneLoader::UnloadCurrentScene() {
  // Handles, because a dying object's OnDestroy may destroy another root first.
  std::vector<Ref<GameObject>> old(world_.roots().begin(), world_.roots().end());
  for (const Ref<GameObject>& root : old)
    if (root && !IsKept(root.get())) world_.DestroyImmediate(root.get());
}

void SceneLoader::KeepAcrossLoads(GameObject* root) {
  if (root && !IsKept(root)) kept_.emplace_back(root);
}

bool SceneLoader::IsKept(const GameObject* root) const {
  for (const Ref<GameObject>& kept : kept_)
    if (kept.get() == root) return true;
  return false;
}

}  // namespace engine
