#pragma once
// Prefabs as every world builds them. Each prefab file is read into objects once per process,
// in a world of its own, and kept as a Blueprint together with the messages reading it gave; a
// prefab instance in any world, on any thread, is then built from that blueprint, and its
// messages are reported again each time, as a fresh read would.
#include <memory>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/data/load_report.h"

namespace engine {

class ContentDocument;
class GameObject;
class World;

class PrefabBlueprints {
 public:
  struct Entry {
    std::shared_ptr<const ContentDocument> document;  // keeps the key's address taken
    Blueprint blueprint;                              // empty when the file has no usable root
    std::vector<LoadMessage> messages;

    // The prefab's objects in `world` (the current one), detached; references to other prefabs'
    // templates point at `world`'s templates of them.
    std::vector<GameObject*> Build(World& world) const;
  };

  static std::shared_ptr<const Entry> Of(const std::shared_ptr<const ContentDocument>& document);
  // Forgets every blueprint (with Resources::UnloadAll: content changed, or another folder).
  static void Clear();
};

}  // namespace engine
