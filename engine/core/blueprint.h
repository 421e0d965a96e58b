#pragma once
// A hierarchy of objects written down apart from any world: names, tags, layers, active flags,
// the order of children and every component's fields (as Instantiate copies them). References
// between the recorded objects are kept by position, so a blueprint made once can be built in
// any number of worlds, on any thread, while it is only read.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/field_recorder.h"

namespace engine {

class GameObject;
class World;

class Blueprint {
 public:
  // Names a referenced object outside the recording, when every world can find it by name.
  using NameOutside = std::function<std::optional<NamedSlot>(const Object*)>;
  // Finds such a hierarchy in the world being built into (null when it has none).
  using FindRoot = std::function<GameObject*(const std::string& name)>;

  // Records the hierarchies under `roots` as they are now. A reference to an object outside
  // them is kept as `nameOutside` names it, else it reads null in what is built. Components are
  // made again by their registered type name.
  static Blueprint Record(std::span<GameObject* const> roots, const NameOutside& nameOutside = {});

  // The recorded roots, made in `world` and left detached (as World::InstantiateDetached).
  std::vector<GameObject*> Build(World& world, const FindRoot& findRoot = {}) const;

  // Positions in a hierarchy: each object, then its components, then its children in order.
  static std::optional<size_t> PositionOf(const GameObject& root, const Object* target);
  static Object* AtPosition(GameObject& root, size_t position);

  bool empty() const { return objects_.empty(); }

 private:
  struct ComponentRecord {
    std::string type;
    bool isTransform = false;
    size_t slot = 0;
    std::vector<FieldValue> values;
  };
  struct ObjectRecord {
    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    long parent = -1;  // index in objects_ (parents come first); -1 for a root
    size_t slot = 0;
    std::vector<ComponentRecord> components;
  };

  void RecordObject(const GameObject& go, long parent, std::vector<const Object*>& slots);

  std::vector<ObjectRecord> objects_;
  size_t slotCount_ = 0;
};

}  // namespace engine
