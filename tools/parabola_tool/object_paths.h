#pragma once
// Where each object of a loaded template was written in its file, so that a fault found in the
// built tree can be reported at a JSON pointer. Objects that come from a prefab are reported at
// the instance that brought them in.
#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
class JsonPath;
}  // namespace engine

namespace tool {

class ObjectPaths {
 public:
  ObjectPaths(const nlohmann::ordered_json& document, const engine::GameObject& root);

  // The pointer of `object` ("/children/0/children/1"); "/" for the root or an unknown object.
  std::string Of(const engine::GameObject* object) const;

 private:
  void Walk(const nlohmann::ordered_json& node, const engine::JsonPath& at, const engine::GameObject& object);
  void MarkSubtree(const engine::GameObject& object, const std::string& path);

  std::unordered_map<const engine::GameObject*, std::string> paths_;
};

}  // namespace tool
