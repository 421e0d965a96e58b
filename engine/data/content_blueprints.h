#pragma once
// Content as every world builds it. Each prefab, level template and scene file is read into
// objects once per process, in a world of its own, and kept as a Blueprint together with the
// messages reading it gave; any world, on any thread, then builds its objects from that
// blueprint, and the messages are reported again each time, as a fresh read would.
#include <memory>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/data/load_report.h"

namespace engine {

class ContentDocument;
class GameObject;
class World;

class ContentBlueprints {
 public:
  struct Entry {
    std::shared_ptr<const ContentDocument> document;  // keeps the key's address taken
    Blueprint blueprint;                              // empty when the file gave no object
    std::vector<LoadMessage> messages;

    // The file's root objects in `world` (the current one), detached; references to prefabs'
    // templates point at `world`'s templates of them.
    std::vector<GameObject*> Build(World& world) const;
  };

  // A prefab or level template (one root). Null while this thread is reading the same file
  // already: the file refers to itself as it loads.
  static std::shared_ptr<const Entry> OfTree(const std::shared_ptr<const ContentDocument>& document);
  // A scene (its root objects).
  static std::shared_ptr<const Entry> OfScene(const std::shared_ptr<const ContentDocument>& document);
  // Forgets every blueprint (with Resources::UnloadAll: content changed, or another folder).
  static void Clear();
};

}  // namespace engine
