#pragma once
// Scene loading by name or by index in content/scenes/list.json, on the current world. A load
// replaces every root object of the scene (templates held by Resources stay) at the start of a
// later frame, never inside the call, so a component may start a load from any callback.
//
//   auto op = SceneManager::LoadSceneAsync(1);
//   op->SetAllowSceneActivation(false);   // wait at progress 0.9 …
//   op->SetAllowSceneActivation(true);    // … then the next frame makes the scene active
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/async_operation.h"

namespace engine {

class GameObject;
class SceneLoader;

class SceneManager {
 public:
  // Reads the scene now; it becomes active at the start of the next frame. False (with a
  // message) when the list has no such scene or its file cannot be read.
  static bool LoadScene(std::string_view name);
  static bool LoadScene(int buildIndex);
  // Reads the scene on a worker thread. Null (with a message) when the list has no such scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  // Whether the current world's asynchronous loads read on a worker (the default) or at once, so
  // a replay activates every scene on the same frame however fast the machine reads.
  static void SetReadsInBackground(bool background);

  // The root object `target` belongs to, with everything under it, outlives the current scene
  // and every later one in this world.
  static void DontDestroyOnLoad(GameObject* target);

  static int sceneCountInBuildSettings();
  // The scene loaded last ("" and -1 before the first load).
  static std::string activeSceneName();
  static int activeSceneBuildIndex();

 private:
  static std::shared_ptr<AsyncOperation> StartByName(std::string_view name, bool background);
  static std::shared_ptr<AsyncOperation> StartByIndex(int buildIndex, bool background);
  static SceneLoader* Loader();
  static SceneLoader* LoaderOfCurrentWorld();
};

}  // namespace engine
