/*
 * Copies object hierarchies into plain records and builds new objects from them. Record numbers
 * objects and components with slots and turns references between them into slot numbers; Build
 * makes the objects, fills a table by the same slots and then writes the fields back through it.
 * References to objects outside the copy can be kept as a named root and a position under it,
 * which PositionOf and AtPosition translate. Both halves rely on parents being recorded before
 * their children.
 */
#include "engine/core/blueprint.h"

#include <algorithm>
#include <functional>

#include "engine/core/component_registry.h"
#include "engine/core/field_writer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {
using SlotPair = std::pair<const Object*, size_t>;

// Addresses of recorded objects become their positions, others what `nameOutside` names them,
// and the rest null.
void KeepBySlot(std::vector<FieldValue>& values, const std::vector<SlotPair>& sorted,
                const Blueprint::NameOutside& nameOutside) {
  for (FieldValue& value : values) {
    Object** target = std::get_if<Object*>(&value);
    if (!target || !*target) continue;
    // The search needs the order Record sorted by. std::less is used because plain < on unrelated
    // pointers has no guaranteed order.
    auto it = std::lower_bound(sorted.begin(), sorted.end(), *target,
                               [](const SlotPair& pair, const Object* key) { return std::less<const Object*>()(pair.first, key); });
    if (it != sorted.end() && it->first == *target) {
      // Assigning replaces the pointer held in the variant, so target must not be used after this.
      value = ObjectSlot{it->second};
    } else if (std::optional<NamedSlot> named = nameOutside ? nameOutside(*target) : std::nullopt) {
      value = std::move(*named);
    } else {
      *target = nullptr;
    }
  }
}

// Walks a hierarchy in position order; stops when `visit` returns true.
template <class Visit>
bool WalkPositions(GameObject& go, size_t& position, Visit&& visit) {
  // An object comes first, then its components, then its children depth first. With two components
  // and one child, the object is 0, the components 1 and 2, and the child 3. A position found
  // under one root therefore fits another only if both have the same layout.
  if (visit(static_cast<Object*>(&go), position++)) return true;
  for (const auto& c : go.components())
    if (visit(static_cast<Object*>(c.get()), position++)) return true;
  for (int i = 0; i < go.transform()->childCount(); ++i)
    if (WalkPositions(*go.transform()->GetChild(i)->gameObject(), position, visit)) return true;
  return false;
}
}  // namespace

// Empty when the target is not under the root, as for null. The const_cast only lets the walk be
// shared; nothing is changed.
std::optional<size_t> Blueprint::PositionOf(const GameObject& root, const Object* target) {
  std::optional<size_t> found;
  size_t position = 0;
  WalkPositions(const_cast<GameObject&>(root), position, [&](Object* o, size_t at) {
    if (o == target) found = at;
    return found.has_value();
  });
  return found;
}

// Null when the position is past the last object or component.
Object* Blueprint::AtPosition(GameObject& root, size_t position) {
  Object* found = nullptr;
  size_t walked = 0;
  WalkPositions(root, walked, [&](Object* o, size_t at) {
    if (at == position) found = o;
    return found != nullptr;
  });
  return found;
}

Blueprint Blueprint::Record(std::span<GameObject* const> roots, const NameOutside& nameOutside) {
  Blueprint blueprint;
  std::vector<const Object*> slots;
  for (GameObject* root : roots)
    if (root) blueprint.RecordObject(*root, -1, slots);
  blueprint.slotCount_ = slots.size();
  // References are resolved only after all roots are recorded, since a field may point to an
  // object that comes later or under another root.
  std::vector<SlotPair> sorted;
  for (size_t i = 0; i < slots.size(); ++i) sorted.emplace_back(slots[i], i);
  std::sort(sorted.begin(), sorted.end(), [](const SlotPair& a, const SlotPair& b) {
    return std::less<const Object*>()(a.first, b.first);
  });
  for (ObjectRecord& object : blueprint.objects_)
    for (ComponentRecord& component : object.components) KeepBySlot(component.values, sorted, nameOutside);
  return blueprint;
}

void Blueprint::RecordObject(const GameObject& go, long parent, std::vector<const Object*>& slots) {
  const long index = static_cast<long>(objects_.size());
  ObjectRecord record{go.name(), go.tag(), go.layer(), go.activeSelf(), parent, slots.size(), {}};
  slots.push_back(&go);
  for (const auto& c : go.components()) {
    const bool isTransform = c.get() == go.transform();
    // A component left out takes no slot, so a reference to it is treated as one to the outside.
    // Slots can thus differ from WalkPositions' numbers, which count it.
    if (!isTransform && !ComponentRegistry::Has(c->TypeName())) {
      LogWarning("'" + go.name() + "': component " + c->TypeName() + " has no registered type and is left out of the copy");
      continue;
    }
    ComponentRecord component{c->TypeName(), isTransform, slots.size(), {}};
    slots.push_back(c.get());
    FieldRecorder recorder(component.values);
    c->Visit(recorder);
    record.components.push_back(std::move(component));
  }
  // Stored before the children, so that index is this object's place in the list. Root A with
  // child B, then root C, gives parents -1, 0 and -1.
  objects_.push_back(std::move(record));
  for (int i = 0; i < go.transform()->childCount(); ++i) RecordObject(*go.transform()->GetChild(i)->gameObject(), index, slots);
}

std::vector<GameObject*> Blueprint::Build(World& world, const FindRoot& findRoot) const {
  // A slot stays null when its component could not be made by name.
  std::vector<Object*> slots(slotCount_, nullptr);
  std::vector<GameObject*> made(objects_.size(), nullptr);
  std::vector<GameObject*> roots;
  std::vector<std::pair<Component*, const ComponentRecord*>> toWrite;
  // Every object and component first, so that each reference finds its target when written.
  for (size_t i = 0; i < objects_.size(); ++i) {
    const ObjectRecord& record = objects_[i];
    GameObject* go = world.CreateDetached(record.name);
    go->SetTag(record.tag);
    go->SetLayer(record.layer);
    go->SetActive(record.active);
    slots[record.slot] = go;
    for (const ComponentRecord& component : record.components) {
      // A new object already has its transform, so that one is filled in instead of a second being
      // added.
      Component* c = component.isTransform ? go->transform() : go->AddComponentByName(component.type);
      slots[component.slot] = c;
      if (c) toWrite.emplace_back(c, &component);
    }
    // The parent stands earlier in the list, so its entry in made is already set.
    if (record.parent < 0) roots.push_back(go);
    else world.Attach(go, made[static_cast<size_t>(record.parent)]->transform());
    made[i] = go;
  }
  // Gives null when there is no findRoot, when it knows no such root, or when the position is not
  // under that root.
  const FieldWriter::FindNamed findNamed = [&findRoot](const NamedSlot& named) -> Object* {
    GameObject* root = findRoot ? findRoot(named.root) : nullptr;
    return root ? AtPosition(*root, named.index) : nullptr;
  };
  // The Visit that recorded a component's values now takes them back. The pointers in toWrite stay
  // valid because Build leaves the records unchanged.
  for (auto& [c, component] : toWrite) {
    FieldWriter writer(component->values, slots, &findNamed);
    c->Visit(writer);
  }
  return roots;
}

}  // namespace engine
