/*
 * Turns the values that a component's Visit() hands over into JSON, picking a compact form for
 * each kind. The field methods end in Put, which stores into the node on top of a stack of frames.
 * The constructor lays the bottom frame; List and Struct push more while they visit their
 * contents, and pop them before they store the finished result in the parent. A second stack holds
 * the field names for warnings. References need more than their value: they are looked up in the
 * scope first, then among the prefab templates.
 */
#include "engine/data/json_field_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/reference_scope.h"
#include "engine/data/template_cache.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

// The shortest decimal that reads back as the same float, so files show 0.1 rather than
// 0.10000000149011612.
Json FloatJson(float value) {
  // JSON numbers are doubles here, so the float goes through its short decimal text to pick the
  // double nearest to that text. 32 characters hold the shortest form of any float.
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, end, shortest);
  return shortest;
}

Json FloatArray(std::initializer_list<float> values) {
  Json out = Json::array();
  for (float v : values) out.push_back(FloatJson(v));
  return out;
}

// Euler degrees to a thousandth of a degree: enough for any layout, and clean to read.
float RoundedDegrees(float degrees) {
  // 359.9996 rounds up to 360, which is the same angle as 0 and is written as 0.
  const float rounded = std::round(degrees * 1000.f) / 1000.f;
  return rounded >= 360.f ? 0.f : rounded;
}

bool IsByteValue(float channel) {
  // True when the channel survives a trip through one byte: 0.2 gives 51 and 51/255 is 0.2 again,
  // but 0.5 gives 128 and 128/255 is about 0.502. The range is tested before lround runs.
  const float scaled = channel * 255.f;
  return channel >= 0 && channel <= 1 && static_cast<float>(std::lround(scaled)) / 255.f == channel;
}

std::string HexColor(const Color& c) {
  const auto byte = [](float v) { return static_cast<unsigned>(std::lround(v * 255.f)); };
  // Nine characters for "#RRGGBBAA" and one for the closing zero.
  char text[10];
  if (c.a == 1.f)
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  else
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

// {"prefab": name[, "path": ...]} when `target` belongs to a prefab template; null otherwise.
Json PrefabReference(const Object& target) {
  const auto* c = dynamic_cast<const Component*>(&target);
  const GameObject* go = c ? c->gameObject() : dynamic_cast<const GameObject*>(&target);
  if (!go) return nullptr;
  const Transform* top = go->transform();
  while (top->parent()) top = top->parent();
  const auto* templates = go->world()->GetSystem<TemplateCache>();
  const std::string prefab = templates ? templates->PrefabNameOf(top->gameObject()) : std::string();
  if (prefab.empty()) return nullptr;
  Json out{{"prefab", prefab}};
  // "." is the template's root, which the prefab's name alone already says.
  const std::string path = ReferenceScope::OfTree(top->gameObject()).PathOf(&target);
  if (path != ".") out["path"] = path;
  return out;
}
}  // namespace

JsonFieldWriter::JsonFieldWriter(Json& out, const ReferenceScope& scope, std::string owner)
    : scope_(scope), owner_(std::move(owner)) {
  frames_.push_back({&out, false});
}

// A list entry has no key, so the value replaces the entry's null and `name` is unused. In an
// object, a repeated name overwrites the earlier value.
void JsonFieldWriter::Put(const char* name, Json value) {
  Frame& frame = frames_.back();
  if (frame.element)
    *frame.node = std::move(value);
  else
    (*frame.node)[name] = std::move(value);
}

void JsonFieldWriter::Field(const char* name, bool& value) { Put(name, value); }
void JsonFieldWriter::Field(const char* name, int& value) { Put(name, value); }
void JsonFieldWriter::Field(const char* name, float& value) { Put(name, FloatJson(value)); }
void JsonFieldWriter::Field(const char* name, std::string& value) { Put(name, value); }
void JsonFieldWriter::Field(const char* name, glm::vec2& value) { Put(name, FloatArray({value.x, value.y})); }
void JsonFieldWriter::Field(const char* name, glm::vec3& value) {
  Put(name, FloatArray({value.x, value.y, value.z}));
}

void JsonFieldWriter::Field(const char* name, glm::quat& value) {
  const glm::vec3 e = EulerFromQuaternion(value);
  const glm::vec3 degrees{RoundedDegrees(e.x), RoundedDegrees(e.y), RoundedDegrees(e.z)};
  // A turn about z alone becomes a single number, so 30 degrees is written as 30 and not as [0, 0,
  // 30].
  if (degrees.x == 0 && degrees.y == 0)
    Put(name, FloatJson(degrees.z));
  else
    Put(name, FloatArray({degrees.x, degrees.y, degrees.z}));
}

void JsonFieldWriter::Field(const char* name, Color& value) {
  if (IsByteValue(value.r) && IsByteValue(value.g) && IsByteValue(value.b) && IsByteValue(value.a))
    Put(name, HexColor(value));
  else
    Put(name, FloatArray({value.r, value.g, value.b, value.a}));
}

void JsonFieldWriter::Field(const char* name, RefBase& value) {
  const Object* target = value.object();
  if (!target) return Put(name, nullptr);
  std::string path = scope_.PathOf(target);
  if (path.empty()) {
    if (Json prefab = PrefabReference(*target); !prefab.is_null()) return Put(name, std::move(prefab));
    // Names such as "AllFields.route.point" are built here; empty names add no dot.
    std::string field = owner_;
    for (const std::string& part : path_)
      if (!part.empty()) field += "." + part;
    if (*name) field += std::string(".") + name;
    LogWarning(field + " refers to an object outside the written objects; written as null");
    return Put(name, nullptr);
  }
  Put(name, std::move(path));
}

void JsonFieldWriter::EnumField(const char* name, int& value, std::span<const char* const> names) {
  if (value >= 0 && static_cast<size_t>(value) < names.size())
    Put(name, names[static_cast<size_t>(value)]);
  else
    Put(name, value);  // not a declared value: the number, so a state dump still shows it
}

void JsonFieldWriter::List(const char* name, ListAccess& list) {
  Json entries = Json::array();
  path_.emplace_back(name);
  for (size_t i = 0; i < list.Size(); ++i) {
    entries.push_back(nullptr);
    // The frame points into `entries`, whose storage may move at the next push_back, so it is
    // popped before the loop goes on.
    frames_.push_back({&entries.back(), true});
    list.VisitElement(i, *this);
    frames_.pop_back();
  }
  path_.pop_back();
  Put(name, std::move(entries));
}

void JsonFieldWriter::Struct(const char* name, StructAccess& fields) {
  Json object = Json::object();
  path_.emplace_back(name);
  frames_.push_back({&object, false});
  fields.VisitFields(*this);
  // Popped before Put, which would otherwise store the object into itself instead of into its
  // parent.
  frames_.pop_back();
  path_.pop_back();
  Put(name, std::move(object));
}

}  // namespace engine
