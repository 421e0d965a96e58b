#pragma once
// Authored object templates by resource path. Each file is parsed once and its template built
// once per world; callers copy the template with Instantiate (the template itself stays
// outside the scene and never wakes). A missing or unusable file gives null and a message
// naming the file; problems inside a file are reported with their place and skipped.
// Main thread only (templates belong to the current world).
//
//   GameObject* level = Resources::Load("Normal/Level 7");   // content/levels/Normal/Level 7.json
//   GameObject* cup = Resources::LoadPrefab("Cups/TrueCup");   // content/prefabs/Cups/TrueCup.json
#include <string_view>

#include "engine/core/game_object.h"

namespace engine {

class Resources {
 public:
  // A level template from content/levels/<path>.json.
  static GameObject* Load(std::string_view path);
  // The component T on the root of a level template, or null.
  template <class T>
  static T* Load(std::string_view path) {
    GameObject* root = Load(path);
    return root ? root->GetComponent<T>() : nullptr;
  }
  // A prefab from content/prefabs/<path>.json.
  static GameObject* LoadPrefab(std::string_view path);
  // Forgets every parsed file and destroys the current world's templates, so that the next
  // load reads the files again (after content changed on disk or the content folder moved).
  static void UnloadAll();

 private:
  static GameObject* LoadTemplate(std::string_view folder, std::string_view path);
};

}  // namespace engine
