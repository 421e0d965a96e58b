/*
 * Fills an object's fields from a JSON object, one call per named field, over two passes. The
 * Values pass reads plain data and sizes lists; the References pass then resolves references,
 * walking the same lists and structs again. A stack of frames holds the JSON node being read, its
 * path for messages and the keys claimed so far, and Take works on the top frame. A plain value of
 * the wrong kind is reported and the field keeps what it held, so loading carries on.
 */
#include "engine/data/json_field_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/data/load_report.h"
#include "engine/data/reference_scope.h"
#include "engine/data/resources.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

// A number a float holds: 1e308 would be read as infinity.
bool IsFloat(const Json& j) {
  return j.is_number() && std::fabs(j.get<double>()) <= std::numeric_limits<float>::max();
}

// Both sizes are inclusive. Since each element is checked too, callers can fetch them as floats
// without an exception.
bool IsNumberArray(const Json& j, size_t minSize, size_t maxSize) {
  if (!j.is_array() || j.size() < minSize || j.size() > maxSize) return false;
  return std::all_of(j.begin(), j.end(), IsFloat);
}

// Gives a fraction of 255: "80" is 8 * 16 + 0 = 128, so about 0.502. `out` is left alone when a
// digit is bad.
bool ParseHexByte(std::string_view text, float& out) {
  int value = 0;
  for (char c : text) {
    // The cast matters because isdigit is undefined for negative char values, which non-ASCII text
    // can contain.
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                      : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                  : -1;
    if (digit < 0) return false;
    value = value * 16 + digit;
  }
  out = static_cast<float>(value) / 255.f;
  return true;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(std::string_view text, Color& out) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
  // Parsed into a local colour so that a bad digit late in the text leaves `out` untouched. With
  // six digits, alpha stays at Color's default.
  Color c;
  if (!ParseHexByte(text.substr(1, 2), c.r) || !ParseHexByte(text.substr(3, 2), c.g) ||
      !ParseHexByte(text.substr(5, 2), c.b))
    return false;
  if (text.size() == 9 && !ParseHexByte(text.substr(7, 2), c.a)) return false;
  out = c;
  return true;
}

std::string JoinedNames(std::span<const char* const> names) {
  std::string text;
  for (const char* name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}
}  // namespace

JsonFieldReader::JsonFieldReader(const Json& fields, JsonPath at, Pass pass, std::string_view file,
                                 std::string_view owner, const ReferenceScope* scope, LoadReport& report,
                                 std::string_view ignoredKey)
    : pass_(pass), file_(file), owner_(owner), scope_(scope), report_(report) {
  // The frame points at `fields` without copying it, so the JSON must outlive the reader.
  frames_.push_back({&fields, std::move(at), false, {}});
  // Claimed in advance, so Finish doesn't warn about a key that the caller handles itself.
  if (!ignoredKey.empty()) frames_.back().claimed.emplace_back(ignoredKey);
}

void JsonFieldReader::Finish() {
  // Covers the outermost object only, as Struct reports on nested ones. Limiting it to the Values
  // pass keeps the same warning from appearing twice.
  if (pass_ == Pass::Values) ReportUnclaimed(frames_.front());
}

// Finds the JSON for a field and sets `at` to its path. A missing key gives null without a
// message, so the field keeps its value.
const Json* JsonFieldReader::Take(const char* name, JsonPath& at) {
  Frame& frame = frames_.back();
  // A list element has no key of its own: the node itself is the value, and `name` is ignored.
  if (frame.element) {
    at = frame.path;
    return frame.node;
  }
  auto it = frame.node->find(name);
  if (it == frame.node->end()) return nullptr;
  // Claimed before the caller checks the type, so a field with a wrong value gets its error but no
  // "unknown field" warning on top.
  frame.claimed.emplace_back(name);
  at = frame.path.Key(name);
  return &*it;
}

// For plain values. The References pass gets null here, so they are neither assigned nor reported
// a second time.
const Json* JsonFieldReader::TakeValue(const char* name, JsonPath& at) {
  const Json* j = Take(name, at);
  return pass_ == Pass::Values ? j : nullptr;
}

void JsonFieldReader::ReportUnclaimed(const Frame& frame) {
  for (auto it = frame.node->begin(); it != frame.node->end(); ++it) {
    if (std::find(frame.claimed.begin(), frame.claimed.end(), it.key()) != frame.claimed.end()) continue;
    report_.Warning(file_, frame.path.Key(it.key()), "unknown field of " + owner_ + ", skipped");
  }
}

void JsonFieldReader::Expected(const JsonPath& at, std::string_view what) {
  report_.Error(file_, at, "expected " + std::string(what));
}

void JsonFieldReader::Field(const char* name, bool& value) {
  JsonPath at;
  const Json* j = TakeValue(name, at);
  if (!j) return;
  if (!j->is_boolean()) return Expected(at, "true or false");
  value = j->get<bool>();
}

void JsonFieldReader::Field(const char* name, int& value) {
  JsonPath at;
  const Json* j = TakeValue(name, at);
  if (!j) return;
  // A number written as 3.0 is stored as floating point and is refused here.
  if (!j->is_number_integer()) return Expected(at, "a whole number");
  // Unsigned values are compared in their own type. Read as int64_t, 18446744073709551615 would
  // become -1 and pass the range check.
  if (j->is_number_unsigned() ? j->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                              : (j->get<int64_t>() < std::numeric_limits<int>::min() ||
                                 j->get<int64_t>() > std::numeric_limits<int>::max()))
    return Expected(at, "a whole number between -2147483648 and 2147483647");
  value = j->get<int>();
}

void JsonFieldReader::Field(const char* name, float& value) {
  JsonPath at;
  const Json* j = TakeValue(name, at);
  if (!j) return;
  if (!j->is_number()) return Expected(at, "a number");
  // Separate from the check above so that 1e308, a number but too large, gets a message that says
  // so.
  if (!IsFloat(*j)) return Expected(at, "a number within the range of a float");
  value = j->get<float>();
}

void JsonFieldReader::Field(const char* name, std::string& value) {
  JsonPath at;
  const Json* j = TakeValue(name, at);
  if (!j) return;
  if (!j->is_string()) return Expected(at, "text");
  value = j->get<std::string>();
}

void JsonFieldReader::Field(const char* name, glm::vec2& value) {
  JsonPath at;
  const Json* j = TakeValue(name, at);
  if (!j) return;
  if (!IsNumberArray(*j, 2, 2)) return Expected(at, "[x, y]");
  value = {(*j)[0].get<float>(), (*j)[1].get<float>()};
}

void JsonFieldReader::Field(const char* name, glm::vec3& value) {
  JsonPath at;
  const Json* j = TakeValue(name, at);
  if (!j) return;
  if (!IsNumberArray(*j, 2, 3)) return Expected(at, "[x, y, z] or [x, y]");
  value.x = (*j)[0].get<float>();
  value.y = (*j)[1].get<float>();
  if (j->size() == 3) value.z = (*j)[2].get<float>();  // [x, y] keeps z (0 for positions, 1 for scales)
}

void JsonFieldReader::Field(const char* name, glm::quat& value) {
  JsonPath at;
  const Json* j = TakeValue(name, at);
  if (!j) return;
  // A single number is a turn about z: 90 becomes the Euler angles {0, 0, 90}.
  if (IsFloat(*j))
    value = QuaternionFromEuler({0, 0, j->get<float>()});
  else if (IsNumberArray(*j, 3, 3))
    value = QuaternionFromEuler({(*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>()});
  else
    Expected(at, "an angle in degrees about z, or Euler angles [x, y, z] in degrees");
}

void JsonFieldReader::Field(const char* name, Color& value) {
  JsonPath at;
  const Json* j = TakeValue(name, at);
  if (!j) return;
  // Text that is not a valid colour falls through to the message at the end, since it is no array
  // either.
  if (j->is_string() && ParseHexColor(j->get<std::string>(), value)) return;
  if (IsNumberArray(*j, 3, 4)) {
    value = {(*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>(), j->size() == 4 ? (*j)[3].get<float>() : 1.f};
    return;
  }
  Expected(at, "a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1");
}

void JsonFieldReader::Field(const char* name, RefBase& value) {
  JsonPath at;
  const Json* j = Take(name, at);
  // Take comes first because the Values pass must still claim the key, or the reference would be
  // reported as an unknown field.
  if (!j || pass_ != Pass::References) return;
  // An explicit null clears the reference, while a missing key leaves it as it was.
  if (j->is_null()) {
    value.AssignObject(nullptr);
    return;
  }
  if (j->is_object()) return ReadPrefabReference(*j, at, value);
  if (!j->is_string()) return Expected(at, "a reference path (text), {\"prefab\": \"Name\"} or null");
  // The scope is dereferenced here, so the References pass needs one; the Values pass never
  // touches it.
  AssignFound(j->get<std::string>(), *scope_, at, value);
}

// {"prefab": "Cups/TrueCup"} or {"prefab": "Cups/TrueCup", "path": "Trigger:Sensor"}: an object
// or component of a prefab's template, which callers copy with Instantiate.
void JsonFieldReader::ReadPrefabReference(const Json& j, const JsonPath& at, RefBase& value) {
  const auto prefab = j.find("prefab");
  const auto path = j.find("path");
  // The size check refuses extra keys: with "path" present the object must have 1 + 1 = 2 entries,
  // without it just 1.
  if (prefab == j.end() || !prefab->is_string() || (path != j.end() && !path->is_string()) ||
      j.size() != 1u + (path != j.end()))
    return Expected(at, "{\"prefab\": \"Name\"}, optionally with \"path\": \"Child:Component\"");
  const std::string name = prefab->get<std::string>();
  GameObject* root = Resources::LoadPrefab(name);
  if (!root) return report_.Error(file_, at, "bad reference: prefab '" + name + "' cannot be loaded");
  // The path is looked up in the template's own tree, not in the scope of the file being read.
  // Without a path, "." is looked up.
  AssignFound(path == j.end() ? "." : path->get<std::string>(), ReferenceScope::OfTree(root), at, value);
}

void JsonFieldReader::AssignFound(const std::string& path, const ReferenceScope& scope, const JsonPath& at,
                                  RefBase& value) {
  const ReferenceScope::Found found = scope.Find(path);
  if (!found.target) return report_.Error(file_, at, "bad reference '" + path + "': " + found.problem);
  // A warning does not stop the assignment; the target that was found is still used.
  if (!found.warning.empty()) report_.Warning(file_, at, "reference '" + path + "': " + found.warning);
  if (!value.AssignObject(found.target))
    report_.Error(file_, at, "bad reference '" + path + "': expected a " + value.TargetKind());
}

void JsonFieldReader::EnumField(const char* name, int& value, std::span<const char* const> names) {
  JsonPath at;
  const Json* j = TakeValue(name, at);
  if (!j) return;
  if (j->is_string()) {
    const std::string text = j->get<std::string>();
    // The index of the matching name is stored, so `names` must follow the enum's values from 0:
    // with {"Off", "On"}, "On" stores 1. Case must match.
    for (size_t i = 0; i < names.size(); ++i)
      if (text == names[i]) {
        value = static_cast<int>(i);
        return;
      }
  }
  Expected(at, "one of " + JoinedNames(names));
}

void JsonFieldReader::List(const char* name, ListAccess& list) {
  JsonPath at;
  // Take and not TakeValue, because elements may hold references that the second pass has to
  // reach.
  const Json* j = Take(name, at);
  if (!j) return;
  if (!j->is_array()) {
    if (pass_ == Pass::Values) Expected(at, "a list [...]");
    return;
  }
  if (pass_ == Pass::Values) {
    list.Resize(j->size());
    // A list may refuse the new size. If it stays at 3 for 5 JSON entries, the error is reported
    // and the first 3 are still read.
    if (list.Size() != j->size()) Expected(at, "a list of " + std::to_string(list.Size()) + " entries");
  }
  // The References pass does not resize, so it relies on the size the Values pass left; the
  // minimum keeps both sides in bounds.
  const size_t count = std::min(list.Size(), j->size());
  for (size_t i = 0; i < count; ++i) {
    // VisitElement calls back into this reader, and the flag makes Take hand over the element
    // itself. An element that is an object then gets a second frame from Struct, where keys count
    // again.
    frames_.push_back({&(*j)[i], at.Index(i), true, {}});
    list.VisitElement(i, *this);
    frames_.pop_back();
  }
}

void JsonFieldReader::Struct(const char* name, StructAccess& fields) {
  JsonPath at;
  const Json* j = Take(name, at);
  if (!j) return;
  if (!j->is_object()) {
    if (pass_ == Pass::Values) Expected(at, "an object {...}");
    return;
  }
  // The new frame starts with no claimed keys, so a nested key is never confused with one of the
  // same name outside.
  frames_.push_back({j, at, false, {}});
  fields.VisitFields(*this);
  // Must run before the pop, while the frame still holds the keys that VisitFields claimed.
  if (pass_ == Pass::Values) ReportUnclaimed(frames_.back());
  frames_.pop_back();
}

}  // namespace engine
