#pragma once
// Replaces a world's scene with one read from a scene file. The file and the prefabs it uses are
// read and parsed on a worker thread (or at once for a plain load); the new objects are made, the
// old scene destroyed and the new one woken on the main thread, at the start of the first frame
// after reading is done and activation is allowed. Loads activate in the order they were started.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world_system.h"
#include "engine/data/async_operation.h"

namespace engine {

class World;

class SceneLoader final : public WorldSystem {
 public:
  explicit SceneLoader(World& world);
  ~SceneLoader() override;
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  // Starts loading scene `name` (index `buildIndex`) from `file`; `background` reads on a
  // worker thread, otherwise the file is read before this returns (and a file that cannot be
  // read is reported and gives an operation that is already done).
  std::shared_ptr<AsyncOperation> Start(std::string name, int buildIndex, std::filesystem::path file, bool background);

  void BeginFrame() override;

  // Asynchronous loads read on a worker while true (the default), else at once.
  bool readsInBackground() const { return readsInBackground_; }
  void SetReadsInBackground(bool background) { readsInBackground_ = background; }

  // Keeps `root` (a scene root) and everything under it when later scenes replace this one.
  void KeepAcrossLoads(GameObject* root);

  const std::string& activeSceneName() const { return activeName_; }
  int activeSceneBuildIndex() const { return activeIndex_; }

 private:
  struct Load;
  void Activate(Load& load);
  void UnloadCurrentScene();

  bool IsKept(const GameObject* root) const;

  World& world_;
  std::vector<Ref<GameObject>> kept_;
  std::deque<std::unique_ptr<Load>> loads_;
  std::string activeName_;
  int activeIndex_ = -1;
  bool readsInBackground_ = true;
};

}  // namespace engine
