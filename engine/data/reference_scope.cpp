/*
 * Translates both ways between objects and their text paths. Find cuts the path at its last ':',
 * lets FindObject walk the names before it, and picks a component with NthComponent when a type
 * follows. PathOf goes the other way: ObjectPath climbs the parents, and OccurrenceOf supplies the
 * number after '#'. Both directions compare TypeName and count from 0 in component order, so they
 * must change together. A null root_ selects scene behaviour throughout.
 */
#include "engine/data/reference_scope.h"

#include <algorithm>
#include <charconv>

#include "engine/core/game_object.h"

namespace engine {
namespace {
// Splits "Collider#1" into the type name and the 0-based occurrence; false when the index is not a number.
bool SplitOccurrence(std::string_view text, std::string_view& type, int& occurrence) {
  const size_t hash = text.find('#');
  // Without a '#', hash is npos and substr keeps the whole text.
  type = text.substr(0, hash);
  occurrence = 0;
  if (hash == std::string_view::npos) return true;
  const std::string_view digits = text.substr(hash + 1);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), occurrence);
  // from_chars stops at the first character that is not a digit, so "1x" parses as 1 and is
  // refused only by the end check. "Collider#" fails through ec, and "-1" parses but fails the
  // last test.
  return ec == std::errc() && end == digits.data() + digits.size() && occurrence >= 0;
}

int OccurrenceOf(const Component& c) {
  int index = 0;
  for (const auto& other : c.gameObject()->components()) {
    if (other.get() == &c) return index;
    // Only components of the same type advance the index: in Transform, Collider, Sensor, Collider
    // the last one gets 1, not 3.
    if (std::string_view(other->TypeName()) == c.TypeName()) ++index;
  }
  return index;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }
}  // namespace

// The && lets occurrence drop only on a type match: with 1, the first match leaves 0 and the
// second is returned.
Component* ReferenceScope::NthComponent(const GameObject& go, std::string_view type, int occurrence) {
  for (const auto& c : go.components())
    if (type == c->TypeName() && occurrence-- == 0) return c.get();
  return nullptr;
}

ReferenceScope ReferenceScope::OfTree(GameObject* root) { return ReferenceScope(root, {}); }

ReferenceScope ReferenceScope::OfScene(std::vector<GameObject*> roots) { return ReferenceScope(nullptr, std::move(roots)); }

ReferenceScope::Found ReferenceScope::Find(std::string_view path) const {
  Found found;
  const size_t colon = path.rfind(':');
  const std::string_view objectPath = path.substr(0, colon);
  GameObject* go = FindObject(objectPath, found);
  // When the object is missing, FindObject has already filled in the problem.
  if (!go || colon == std::string_view::npos) {
    found.target = go;
    return found;
  }
  std::string_view type;
  int occurrence = 0;
  if (!SplitOccurrence(path.substr(colon + 1), type, occurrence)) {
    found.problem = "the component after ':' must be a type name, optionally followed by '#' and a number";
    return found;
  }
  found.target = NthComponent(*go, type, occurrence);
  if (!found.target)
    found.problem = Quoted(objectPath) + " has no component " + Quoted(path.substr(colon + 1));
  return found;
}

GameObject* ReferenceScope::FindObject(std::string_view path, Found& found) const {
  if (path == ".") {
    if (!root_) found.problem = "a scene has no root object: start the path with the name of a root";
    return root_;
  }
  // In a tree scope sceneRoots_ is empty and the search starts at the root's children, so the
  // root's own name never appears in a path.
  std::vector<GameObject*> candidates = sceneRoots_;
  if (root_)
    for (Transform* child : root_->transform()->children()) candidates.push_back(child->gameObject());
  size_t begin = 0;
  while (true) {
    const size_t slash = path.find('/', begin);
    // "Dynamic/Ball 1" gives "Dynamic" with begin 0 and slash 7, then "Ball 1" with begin 8 and no
    // slash left.
    const std::string_view name = path.substr(begin, slash == std::string_view::npos ? slash : slash - begin);
    const auto named = [&](GameObject* go) { return go->name() == name; };
    const auto matches = std::count_if(candidates.begin(), candidates.end(), named);
    if (matches == 0) {
      found.problem = "no object " + Quoted(name) + (begin == 0 ? "" : " under " + Quoted(path.substr(0, begin - 1)));
      return nullptr;
    }
    if (matches > 1)
      found.warning = std::to_string(matches) + " objects are named " + Quoted(name) + "; the first is used";
    GameObject* at = *std::find_if(candidates.begin(), candidates.end(), named);
    if (slash == std::string_view::npos) return at;
    candidates.clear();
    for (Transform* child : at->transform()->children()) candidates.push_back(child->gameObject());
    begin = slash + 1;
  }
}

std::string ReferenceScope::PathOf(const Object* target) const {
  if (const auto* go = dynamic_cast<const GameObject*>(target)) return ObjectPath(go);
  const auto* c = dynamic_cast<const Component*>(target);
  if (!c) return {};
  std::string path = ObjectPath(c->gameObject());
  // An empty path means the object is outside the scope; appending a type name would hide that
  // from the caller.
  if (path.empty() || dynamic_cast<const Transform*>(c)) return path;  // an object path names its transform
  path += ':';
  path += c->TypeName();
  if (const int occurrence = OccurrenceOf(*c); occurrence > 0) {
    path += '#';
    path += std::to_string(occurrence);
  }
  return path;
}

std::string ReferenceScope::ObjectPath(const GameObject* go) const {
  std::vector<const GameObject*> chain;
  // In a tree scope the climb ends at the root, which stays out of the chain; in a scene scope it
  // runs on to the topmost parent.
  const Transform* stop = root_ ? root_->transform() : nullptr;
  const Transform* t = go->transform();
  for (; t && t != stop; t = t->parent()) chain.push_back(t->gameObject());
  if (root_ && !t) return {};  // not below the root
  if (!root_ && std::find(sceneRoots_.begin(), sceneRoots_.end(), chain.back()) == sceneRoots_.end()) return {};
  // Only the root of a tree scope itself leaves the chain empty.
  if (chain.empty()) return ".";
  std::string path;
  // The chain was gathered from the target upwards, so it is written in reverse.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->name();
  }
  return path;
}

}  // namespace engine
