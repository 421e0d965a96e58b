/*
 * Turns the JSON of a document into game objects outside the scene, in two stages. Going down the
 * tree, ReadObject creates a plain object or has a prefab built, and Apply lays the node's keys
 * over it, so new objects, prefab instances and overrides share one path. Component values are set
 * on the way, and their entries are noted in the FileScope. Once the tree stands,
 * ResolveReferences visits those components again to set their references. The FileScope belongs
 * to one file, so a path is looked up among the objects of the file that wrote it.
 */
#include "engine/data/object_reader.h"

#include <algorithm>
#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/physics_layers.h"
#include "engine/core/world.h"
#include "engine/data/content_blueprints.h"
#include "engine/data/content_document.h"
#include "engine/data/content_files.h"
#include "engine/data/document_cache.h"
#include "engine/data/json_field_reader.h"
#include "engine/data/load_report.h"
#include "engine/data/reference_scope.h"

namespace engine {
namespace {
// Far beyond any authored layout; deeper files are cut off rather than overflow the stack.
constexpr int kMaxNesting = 256;

// The keys each kind of object entry may hold, in the order they are applied.
constexpr std::array<const char*, 7> kObjectKeys{"name", "tag", "layer", "active", "transform", "components", "children"};
// Overrides are checked against the shorter list above, which is why "prefab" and "overrides"
// count as unknown there and get an error of their own.
constexpr std::array<const char*, 9> kInstanceKeys{"prefab", "name", "tag",        "layer",    "active",
                                                   "transform", "components", "overrides", "children"};

// Null means that the key is absent. A key whose value is JSON null gives a pointer to that null,
// which callers then refuse as a wrong type. The pointer leads into the document and lives as long
// as it does.
const Json* Member(const Json& node, const char* key) {
  auto it = node.find(key);
  return it == node.end() ? nullptr : &*it;
}

// A layer by number or by its name in the physics layer table; -1 when neither.
int LayerIndex(const Json& layer) {
  if (layer.is_string()) return PhysicsLayers::Global().NameToLayer(layer.get<std::string>());
  // The range is tested on 64 bits before the value is narrowed: 4294967299 cut down to an int
  // would pass as layer 3. A number written as 3.0 is not an integer to the JSON library and is
  // refused.
  if (layer.is_number_integer() && layer.get<int64_t>() >= 0 && layer.get<int64_t>() < PhysicsLayers::kCount)
    return layer.get<int>();
  return -1;
}

template <size_t N>
bool Contains(const std::array<const char*, N>& keys, const std::string& key) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}
}  // namespace

// One file being read: its document and the component fields whose references wait until
// every object of the file exists.
struct ObjectReader::FileScope {
  // `fields` points into the document, so the document must outlive the list. One component can
  // appear twice, for instance through "components" and through an override of the same object;
  // the later entry is then resolved last and wins.
  struct Pending {
    Component* component;
    const Json* fields;
    JsonPath at;
  };
  const ContentDocument& document;
  std::vector<Pending> pending;
  const std::string& name() const { return document.name(); }
};

ObjectReader::ObjectReader(World& world, LoadReport& report) : world_(world), report_(report) {}

// One stack per thread, so two threads reading the same file at once do not look like a prefab
// inside itself. Each push needs its pop, or the file would be refused for the rest of the
// thread's life.
std::vector<const ContentDocument*>& ObjectReader::FilesBeingRead() {
  thread_local std::vector<const ContentDocument*> files;
  return files;
}

GameObject* ObjectReader::ReadTree(const ContentDocument& document) {
  FileScope file{document, {}};
  // Pushed before the root is read, so that a prefab entry anywhere below it that names this same
  // file is caught in ReadPrefab.
  FilesBeingRead().push_back(&document);
  // A root without a name is named after its file, as "Level 7" for "levels/Normal/Level 7.json".
  GameObject* root = ReadObject(document.root(), JsonPath(), file, std::filesystem::path(document.name()).stem().string());
  // Runs after the whole tree is read, because a path may name an object that comes later in the
  // file. With a null root nothing was applied, so nothing is waiting.
  if (root) ResolveReferences(file, ReferenceScope::OfTree(root));
  FilesBeingRead().pop_back();
  return root;
}

std::vector<GameObject*> ObjectReader::ReadScene(const ContentDocument& document) {
  FileScope file{document, {}};
  std::vector<GameObject*> roots;
  const Json& node = document.root();
  const Json* objects = node.is_object() ? Member(node, "objects") : nullptr;
  if (!objects || !objects->is_array()) {
    report_.Error(file.name(), JsonPath().Key("objects"), "expected the scene's root objects: \"objects\": [...]");
    return roots;
  }
  for (auto it = node.begin(); it != node.end(); ++it)
    if (it.key() != "objects") report_.Warning(file.name(), JsonPath().Key(it.key()), "unknown key of a scene, skipped");
  const JsonPath at = JsonPath().Key("objects");
  // Unusable entries are left out, so the position in `roots` can be lower than the index in the
  // file.
  for (size_t i = 0; i < objects->size(); ++i)
    if (GameObject* go = ReadObject((*objects)[i], at.Index(i), file)) roots.push_back(go);
  // One scope over all the roots, so a component under the first may refer to an object under the
  // last.
  ResolveReferences(file, ReferenceScope::OfScene(roots));
  return roots;
}

GameObject* ObjectReader::ReadObject(const Json& node, const JsonPath& at, FileScope& file, std::string defaultName) {
  if (!node.is_object()) {
    report_.Error(file.name(), at, "expected an object {\"name\": ...}");
    return nullptr;
  }
  // For an instance `defaultName` goes unused: the prefab's own name stays unless the node has a
  // "name".
  if (Member(node, "prefab")) return ReadPrefabInstance(node, at, file);
  GameObject* go = world_.CreateDetached(std::move(defaultName));
  Apply(*go, node, at, file, Kind::Object);
  return go;
}

GameObject* ObjectReader::ReadPrefabInstance(const Json& node, const JsonPath& at, FileScope& file) {
  // The dereference relies on the caller having found the key, as ReadObject does.
  const Json& prefab = *Member(node, "prefab");
  if (!prefab.is_string()) {
    report_.Error(file.name(), at.Key("prefab"), "expected a prefab name (text); the object is left out");
    return nullptr;
  }
  GameObject* root = ReadPrefab(prefab.get<std::string>(), at.Key("prefab"), file);
  // The node is laid over the finished prefab, so keys it leaves out keep the prefab's values.
  // `file` is still the outer file, and references written in the node resolve there.
  if (root) Apply(*root, node, at, file, Kind::Instance);
  return root;
}

GameObject* ObjectReader::ReadPrefab(const std::string& name, const JsonPath& at, FileScope& file) {
  const std::filesystem::path path = ResourceFile("prefabs", name);
  if (path.empty()) {
    report_.Error(file.name(), at, "'" + name + "' is not a prefab name (a path below content/prefabs, without \"..\")");
    return nullptr;
  }
  std::shared_ptr<const ContentDocument> document = DocumentCache::Get(path, report_);
  if (!document) {
    report_.Error(file.name(), at, "prefab '" + name + "' cannot be loaded; the object is left out");
    return nullptr;
  }
  // Documents are compared by address, which works as long as the cache hands out the same
  // document for the same file. The test comes before OfTree, so a prefab still being read is not
  // read again inside itself. A null from OfTree ends in the same message.
  const std::vector<const ContentDocument*>& reading = FilesBeingRead();
  const std::shared_ptr<const ContentBlueprints::Entry> shared =
      std::find(reading.begin(), reading.end(), document.get()) == reading.end() ? ContentBlueprints::OfTree(document) : nullptr;
  if (!shared) {
    report_.Error(file.name(), at, "prefab '" + name + "' contains itself; the object is left out");
    return nullptr;
  }
  // Added for each instance, so a faulty prefab used three times reports its messages three times.
  // They come before the check of the root, and so ahead of the error that follows from them.
  report_.Append(shared->messages);
  const std::vector<GameObject*> roots = shared->Build(world_);
  GameObject* root = roots.empty() ? nullptr : roots.front();
  if (!root) report_.Error(file.name(), at, "prefab '" + name + "' has no usable root; the object is left out");
  return root;
}

// The order matters for instances. Overrides run before the node's own children are added, so the
// paths of the first override meet the prefab's objects and not a new child that happens to share
// a name. Components come before overrides, so an override of the same object has the last word.
void ObjectReader::Apply(GameObject& go, const Json& node, const JsonPath& at, FileScope& file, Kind kind) {
  ReportUnknownKeys(node, at, file, kind);
  ApplyHeader(go, node, at, file);
  ApplyTransform(go, node, at, file);
  if (const Json* components = Member(node, "components")) ApplyComponents(go, *components, at.Key("components"), file);
  if (kind == Kind::Instance)
    if (const Json* overrides = Member(node, "overrides")) ApplyOverrides(go, *overrides, at.Key("overrides"), file);
  if (const Json* children = Member(node, "children")) ReadChildren(go, *children, at.Key("children"), file);
}

void ObjectReader::ReportUnknownKeys(const Json& node, const JsonPath& at, FileScope& file, Kind kind) {
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    const bool known = kind == Kind::Instance ? Contains(kInstanceKeys, key) : Contains(kObjectKeys, key);
    if (known) continue;
    // A plain object never gets here with "prefab", because ReadObject has already sent it to
    // ReadPrefabInstance. What is left is "overrides" on a plain object, which is a mere warning.
    if (kind == Kind::Override && (key == "prefab" || key == "overrides"))
      report_.Error(file.name(), at.Key(key), "an override changes an object of the prefab; it cannot hold \"" + key + "\"");
    else if (key == "overrides")
      report_.Warning(file.name(), at.Key(key), "only an instance of a prefab has overrides; skipped");
    else
      report_.Warning(file.name(), at.Key(key), "unknown key of an object, skipped");
  }
}

// A value of the wrong type changes nothing: a new object keeps its default, an instance or
// override target keeps what the prefab gave it.
void ObjectReader::ApplyHeader(GameObject& go, const Json& node, const JsonPath& at, FileScope& file) {
  if (const Json* name = Member(node, "name")) {
    if (name->is_string())
      go.SetName(name->get<std::string>());
    else
      report_.Error(file.name(), at.Key("name"), "expected text");
  }
  if (const Json* tag = Member(node, "tag")) {
    if (tag->is_string())
      go.SetTag(tag->get<std::string>());
    else
      report_.Error(file.name(), at.Key("tag"), "expected text");
  }
  if (const Json* layer = Member(node, "layer")) {
    const int index = LayerIndex(*layer);
    if (index >= 0)
      go.SetLayer(index);
    else
      report_.Error(file.name(), at.Key("layer"),
                    "expected a layer number from 0 to 31 or a layer name from content/physics/layers.json");
  }
  if (const Json* active = Member(node, "active")) {
    if (active->is_boolean())
      go.SetActive(active->get<bool>());
    else
      report_.Error(file.name(), at.Key("active"), "expected true or false");
  }
}

void ObjectReader::ApplyTransform(GameObject& go, const Json& node, const JsonPath& at, FileScope& file) {
  const Json* transform = Member(node, "transform");
  if (!transform) return;
  if (!transform->is_object()) {
    report_.Error(file.name(), at.Key("transform"), "expected an object {\"position\": [x, y], ...}");
    return;
  }
  // The scope is null because the Values pass does not use it. The transform is not added to the
  // pending list, so it gets no second pass.
  JsonFieldReader reader(*transform, at.Key("transform"), JsonFieldReader::Pass::Values, file.name(), "Transform",
                         nullptr, report_);
  go.transform()->Visit(reader);
  reader.Finish();
}

void ObjectReader::ApplyComponents(GameObject& go, const Json& list, const JsonPath& at, FileScope& file) {
  if (!list.is_array()) {
    report_.Error(file.name(), at, "expected a list of components [{\"type\": ...}, ...]");
    return;
  }
  // On an instance whose prefab has one WakeCheck, the first WakeCheck entry changes that one and
  // a second entry adds another. On a new object no component is met, so each entry adds its own.
  std::map<std::string, int, std::less<>> seen;  // entries per type so far: the k-th entry meets the k-th component
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    const JsonPath entryAt = at.Index(i);
    const Json* type = entry.is_object() ? Member(entry, "type") : nullptr;
    if (!type || !type->is_string()) {
      report_.Error(file.name(), entry.is_object() ? entryAt.Key("type") : entryAt,
                    "expected a component {\"type\": \"TypeName\", ...}; skipped");
      continue;
    }
    const std::string typeName = type->get<std::string>();
    if (typeName == Transform::kTypeName) {
      report_.Error(file.name(), entryAt.Key("type"), "the transform is written as the object's \"transform\"; skipped");
      continue;
    }
    Component* component = ReferenceScope::NthComponent(go, typeName, seen[typeName]++);
    if (!component) component = go.AddComponentByName(typeName);
    if (!component) {
      report_.Error(file.name(), entryAt.Key("type"), "unknown component type '" + typeName + "'; skipped");
      continue;
    }
    JsonFieldReader reader(entry, entryAt, JsonFieldReader::Pass::Values, file.name(), typeName, nullptr, report_,
                           "type");
    component->Visit(reader);
    reader.Finish();
    // Noted even when some fields were bad, so the entry's references are still resolved.
    file.pending.push_back({component, &entry, entryAt});
  }
}

void ObjectReader::ApplyOverrides(GameObject& instance, const Json& overrides, const JsonPath& at, FileScope& file) {
  if (!overrides.is_object()) {
    report_.Error(file.name(), at, "expected an object {\"path/in/prefab\": {...}, ...}");
    return;
  }
  const ReferenceScope prefab = ReferenceScope::OfTree(&instance);
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    const JsonPath overrideAt = at.Key(it.key());
    if (!it.value().is_object()) {
      report_.Error(file.name(), overrideAt, "expected an object {\"active\": ..., \"components\": [...]}");
      continue;
    }
    const ReferenceScope::Found found = prefab.Find(it.key());
    // A path that names a component finds something, but not a GameObject, so the cast gives null
    // and the override is skipped. `problem` can be empty in that case, and the message then ends
    // without a reason.
    auto* target = dynamic_cast<GameObject*>(found.target);
    if (!target) {
      report_.Error(file.name(), overrideAt,
                    "no object '" + it.key() + "' in the prefab" + (found.problem.empty() ? "" : ": " + found.problem) +
                        "; override skipped");
      continue;
    }
    // A warning, as for an ambiguous name, does not stop the override: it applies to the object
    // that was found.
    if (!found.warning.empty()) report_.Warning(file.name(), overrideAt, found.warning);
    Apply(*target, it.value(), overrideAt, file, Kind::Override);
  }
}

void ObjectReader::ReadChildren(GameObject& parent, const Json& list, const JsonPath& at, FileScope& file) {
  if (!list.is_array()) {
    report_.Error(file.name(), at, "expected a list of objects [...]");
    return;
  }
  // The root's children are read at nesting 0, so 256 levels fit below the root and the list at
  // level 257 is refused. The object that holds the refused list is kept.
  if (nesting_ >= kMaxNesting) {
    report_.Error(file.name(), at,
                  "objects nested more than " + std::to_string(kMaxNesting) + " deep; these children are left out");
    return;
  }
  ++nesting_;
  // A child is complete with its own children before it is attached, so the tree is joined from
  // the bottom up. Siblings keep the order of the file.
  for (size_t i = 0; i < list.size(); ++i)
    if (GameObject* child = ReadObject(list[i], at.Index(i), file)) world_.Attach(child, parent.transform());
  --nesting_;
}

// A second Visit over the same JSON, now with a scope. Finish is not called, since unclaimed keys
// were reported in the Values pass.
void ObjectReader::ResolveReferences(FileScope& file, const ReferenceScope& scope) {
  for (const FileScope::Pending& p : file.pending) {
    JsonFieldReader reader(*p.fields, p.at, JsonFieldReader::Pass::References, file.name(), p.component->TypeName(),
                           &scope, report_, "type");
    p.component->Visit(reader);
  }
  file.pending.clear();
}

}  // namespace engine
