/*
 * Builds an AnimationClip from its JSON object and keeps whatever parts are usable. Read passes
 * each element of the two lists to ReadCurve or ReadEvent along with its indexed path, and skips
 * those that come back empty. For a curve, the property name picks a row of kProperties, and that
 * row decides how the key values must be written. The clip's length is worked out last, as it
 * depends on which curves and events were accepted.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/anim/anim_data_reader.h"

namespace engine {
namespace {

struct PropertyForm {
  const char* name;
  ClipProperty property;
  KeyForm keys;
};

// The braces fill KeyForm in order: minimum, maximum, message, boolean, scalarFillsTwo. So the
// closing "false, true" of scale lets a lone number stand for x and y, and the "true" of active
// asks for booleans. The array size must match the rows, since a row too few would leave a null
// name for FindProperty to compare.
const std::array<PropertyForm, 6> kProperties{{
    {"position", ClipProperty::Position, {2, 3, "[x, y] or [x, y, z]"}},
    {"rotation", ClipProperty::Rotation, {1, 1, "an angle in degrees"}},
    {"scale", ClipProperty::Scale, {1, 3, "a number, [x, y] or [x, y, z]", false, true}},
    {"color", ClipProperty::Color, {3, 4, "[r, g, b] or [r, g, b, a] from 0 to 1"}},
    {"alpha", ClipProperty::Alpha, {1, 1, "an alpha from 0 to 1"}},
    {"active", ClipProperty::Active, {1, 1, "true or false", true}},
}};

// The match is exact, so "Position" finds nothing. The pointer leads into the constant table and
// stays valid.
const PropertyForm* FindProperty(std::string_view name) {
  for (const PropertyForm& form : kProperties)
    if (name == form.name) return &form;
  return nullptr;
}

std::optional<ClipCurve> ReadCurve(const nlohmann::json& json, const std::string& path, AnimDataReader& reader) {
  if (!json.is_object()) {
    reader.Expected(path, "a curve {\"path\", \"property\", \"keys\"}");
    return std::nullopt;
  }
  ClipCurve curve;
  // The path is optional: when absent it stays empty, which means the animator's own object.
  reader.ReadString(json, "path", path, curve.path);
  std::string propertyName;
  if (!reader.ReadString(json, "property", path, propertyName, true)) return std::nullopt;
  const PropertyForm* form = FindProperty(propertyName);
  if (!form) {
    reader.Expected(AnimDataReader::Join(path, "property"),
                    "position, rotation, scale, color, alpha or active, not '" + propertyName + "'");
    return std::nullopt;
  }
  curve.property = form->property;
  const nlohmann::json* keys = reader.Array(json, "keys", path, true);
  if (!keys) return std::nullopt;
  int components = 0;
  std::vector<Keyframe> frames = reader.ReadKeys(*keys, AnimDataReader::Join(path, "keys"), form->keys, components);
  // ReadKeys has already reported why no key was usable, so the curve is dropped without another
  // message.
  if (frames.empty()) return std::nullopt;
  curve.curve = KeyframeCurve(std::move(frames), components, form->property == ClipProperty::Active);
  return curve;
}

std::optional<ClipEvent> ReadEvent(const nlohmann::json& json, const std::string& path, AnimDataReader& reader) {
  if (!json.is_object()) {
    reader.Expected(path, "an event {\"time\", \"function\"}");
    return std::nullopt;
  }
  ClipEvent event;
  if (!reader.ReadNumber(json, "time", path, event.time, true)) return std::nullopt;
  if (!reader.ReadString(json, "function", path, event.function, true)) return std::nullopt;
  return event;
}

}  // namespace

AnimationClip AnimationClip::Read(const std::string& name, const nlohmann::json& json, const std::string& path,
                                  AnimDataReader& reader) {
  AnimationClip clip;
  clip.name = name;
  if (!json.is_object()) {
    reader.Expected(path, "a clip {\"curves\", \"events\", \"length\", \"loop\"}");
    return clip;
  }
  // Neither list is required, so a clip with only events, or with nothing at all, is accepted
  // silently.
  if (const nlohmann::json* curves = reader.Array(json, "curves", path))
    for (size_t i = 0; i < curves->size(); ++i)
      if (auto curve = ReadCurve((*curves)[i], AnimDataReader::Index(AnimDataReader::Join(path, "curves"), i), reader))
        clip.curves.push_back(std::move(*curve));
  if (const nlohmann::json* events = reader.Array(json, "events", path))
    for (size_t i = 0; i < events->size(); ++i)
      if (auto event = ReadEvent((*events)[i], AnimDataReader::Index(AnimDataReader::Join(path, "events"), i), reader))
        clip.events.push_back(std::move(*event));
  // Being stable, the sort keeps events with equal times in the order the file lists them.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });

  // The length grows from 0 to the latest time found: a last key at 0.5 and an event at 0.8 give
  // 0.8. A "length" in the file then replaces that, even with a smaller number, and an absent or
  // unusable one leaves 0.8. This is why it must be read after both loops.
  for (const ClipCurve& c : clip.curves) clip.length = std::max(clip.length, c.curve.endTime());
  for (const ClipEvent& e : clip.events) clip.length = std::max(clip.length, e.time);
  reader.ReadNumber(json, "length", path, clip.length);
  reader.ReadBool(json, "loop", path, clip.loop);
  return clip;
}

}  // namespace engine
