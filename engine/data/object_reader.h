#pragma once
// Builds detached object trees from content documents (see content/FORMAT.md). The trees are
// outside the scene: nothing wakes until the caller attaches or instantiates them, so every
// reference is already set when Awake runs. Problems go to the report; a bad component or
// field is skipped, a bad child is left out, and only an unusable root yields null.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ContentDocument;
class GameObject;
class JsonPath;
class LoadReport;
class ReferenceScope;
class World;

class ObjectReader {
 public:
  ObjectReader(World& world, LoadReport& report);

  // A document whose root is one object: a prefab or a level template. Null when the root
  // is not an object or is an instance of a prefab that cannot be loaded.
  GameObject* ReadTree(const ContentDocument& document);
  // A scene document, {"objects": [...]}: its root objects in order.
  std::vector<GameObject*> ReadScene(const ContentDocument& document);

 private:
  struct FileScope;
  enum class Kind { Object, Instance, Override };

  GameObject* ReadObject(const nlohmann::ordered_json& node, const JsonPath& at, FileScope& file,
                         std::string defaultName = "GameObject");
  GameObject* ReadPrefabInstance(const nlohmann::ordered_json& node, const JsonPath& at, FileScope& file);
  GameObject* ReadPrefab(const std::string& name, const JsonPath& at, FileScope& file);
  void Apply(GameObject& go, const nlohmann::ordered_json& node, const JsonPath& at, FileScope& file, Kind kind);
  void ApplyHeader(GameObject& go, const nlohmann::ordered_json& node, const JsonPath& at, FileScope& file);
  void ApplyTransform(GameObject& go, const nlohmann::ordered_json& node, const JsonPath& at, FileScope& file);
  void ApplyComponents(GameObject& go, const nlohmann::ordered_json& list, const JsonPath& at, FileScope& file);
  void ApplyOverrides(GameObject& instance, const nlohmann::ordered_json& overrides, const JsonPath& at,
                      FileScope& file);
  void ReadChildren(GameObject& parent, const nlohmann::ordered_json& list, const JsonPath& at, FileScope& file);
  void ReportUnknownKeys(const nlohmann::ordered_json& node, const JsonPath& at, FileScope& file, Kind kind);
  void ResolveReferences(FileScope& file, const ReferenceScope& scope);

  World& world_;
  LoadReport& report_;
  int nesting_ = 0;  // levels of children being read, across prefabs
  // The files being read on this thread, outermost first, to catch a prefab that contains
  // itself (also across the shared reads of prefabs, which run in worlds of their own).
  static std::vector<const ContentDocument*>& FilesBeingRead();
};

}  // namespace engine
