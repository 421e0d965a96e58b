/*
 * Turns live objects into ordered JSON by recursion: an object writes its own keys, then its
 * components, then its children. One reference scope, built from the root or roots, is handed down
 * unchanged, so references at any depth are named against the same set of objects. Field values
 * come from Visit, which drives a JsonFieldWriter that fills the JSON object it was given.
 */
#include "engine/data/object_writer.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/data/json_field_writer.h"
#include "engine/data/reference_scope.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;
constexpr const char* kDefaultTag = "Untagged";
}  // namespace

Json ObjectWriter::WriteTree(GameObject& root) { return WriteObject(root, ReferenceScope::OfTree(&root)); }

Json ObjectWriter::WriteScene(std::span<GameObject* const> roots) {
  // The scope covers all roots before the first is written, so a field under one root can name an
  // object under a later one.
  const ReferenceScope scope = ReferenceScope::OfScene({roots.begin(), roots.end()});
  Json objects = Json::array();
  for (GameObject* root : roots) objects.push_back(WriteObject(*root, scope));
  return Json{{"objects", std::move(objects)}};
}

Json ObjectWriter::WriteComponent(Component& component, const ReferenceScope& scope) {
  Json out = Json::object();
  out["type"] = component.TypeName();
  JsonFieldWriter writer(out, scope, component.TypeName());
  component.Visit(writer);
  return out;
}

// Keys at their default values are left out, so files stay short.
Json ObjectWriter::WriteObject(GameObject& go, const ReferenceScope& scope) {
  Json out = Json::object();
  out["name"] = go.name();
  if (go.tag() != kDefaultTag) out["tag"] = go.tag();
  if (go.layer() != 0) out["layer"] = go.layer();
  if (!go.activeSelf()) out["active"] = false;
  Json transform = Json::object();
  JsonFieldWriter writer(transform, scope, "Transform");
  go.transform()->Visit(writer);
  out["transform"] = std::move(transform);
  Json components = Json::array();
  // The transform already has its own key above, so it is skipped here.
  for (const auto& c : go.components())
    if (c.get() != go.transform()) components.push_back(WriteComponent(*c, scope));
  if (!components.empty()) out["components"] = std::move(components);
  Json children = Json::array();
  for (Transform* child : go.transform()->children()) children.push_back(WriteObject(*child->gameObject(), scope));
  if (!children.empty()) out["children"] = std::move(children);
  return out;
}

}  // namespace engine
