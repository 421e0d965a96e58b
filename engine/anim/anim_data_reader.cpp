/*
 * Turns values of a parsed JSON document into floats, texts, eases and keyframes, and logs a
 * warning for a value that does not fit. The single-value readers go through Take, which finds the
 * key and tests the kind of value, and convert only what passed. Key lists run from ReadKeys
 * through ReadKey to ReadKeyValue and ReadNumbers, each giving back nothing when its part is
 * unusable, so the level above can drop just that part. The JSON path is handed down and extended
 * with Join and Index, so a message points at the exact element.
 */
#include "engine/anim/anim_data_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// A number an animation can hold: a float, not infinity or a value beyond float range.
bool IsFloat(const nlohmann::json& j) {
  // Integers count as numbers too, so 3 fits as well as 3.0. The range is tested as a double
  // because converting a double beyond float range is undefined: 1e39 is refused here, as a float
  // ends near 3.4e38.
  if (!j.is_number()) return false;
  const double v = j.get<double>();
  return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}
}  // namespace

// Assigns `out` only after the text has parsed, so a failed load leaves the caller's document as
// it was.
bool AnimDataReader::LoadFile(const std::filesystem::path& path, nlohmann::json& out) {
  std::string error;
  const std::optional<std::string> text = ReadBoundedFile(path, JsonTextLimits{}.maxBytes, error);
  if (!text) {
    LogWarning(file_ + ": cannot be read (" + error + ")");
    return false;
  }
  std::optional<nlohmann::json> parsed = ParseJsonText(*text, error);
  if (!parsed) {
    LogWarning(file_ + ": not valid JSON (" + error + ")");
    return false;
  }
  out = std::move(*parsed);
  return true;
}

void AnimDataReader::Expected(const std::string& path, const std::string& what) {
  LogWarning(file_ + ": " + (path.empty() ? "top level" : path) + ": expected " + what);
}

// An empty path stands for the top level and adds no dot: "" and "clips" give "clips", while
// "clips" and "loop" give "clips.loop".
std::string AnimDataReader::Join(const std::string& path, const char* key) {
  return path.empty() ? std::string(key) : path + "." + key;
}

// Counts from zero, as JSON paths usually do: the third element of "curves" is "curves[2]".
std::string AnimDataReader::Index(const std::string& path, size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

// The returned pointer points into `object`, so it is good only while that document lives
// unchanged. `fits` is a plain function pointer, so a lambda passed for it cannot capture
// anything.
const nlohmann::json* AnimDataReader::Take(const nlohmann::json& object, const char* key, const std::string& path,
                                           const char* what, bool required, bool (*fits)(const nlohmann::json&)) {
  // On a value that is not an object, find gives end(), so the key counts as absent. A key holding
  // null is present and goes on to `fits`.
  auto it = object.find(key);
  if (it == object.end()) {
    if (required) Expected(Join(path, key), what);
    return nullptr;
  }
  if (!fits(*it)) {
    Expected(Join(path, key), what);
    return nullptr;
  }
  return &*it;
}

bool AnimDataReader::ReadNumber(const nlohmann::json& object, const char* key, const std::string& path, float& out,
                                bool required) {
  const nlohmann::json* value =
      Take(object, key, path, "a number", required, IsFloat);
  if (value) out = value->get<float>();
  return value != nullptr;
}

bool AnimDataReader::ReadString(const nlohmann::json& object, const char* key, const std::string& path,
                                std::string& out, bool required) {
  const nlohmann::json* value =
      Take(object, key, path, "a text", required, [](const nlohmann::json& j) { return j.is_string(); });
  if (value) out = value->get<std::string>();
  return value != nullptr;
}

bool AnimDataReader::ReadBool(const nlohmann::json& object, const char* key, const std::string& path, bool& out) {
  const nlohmann::json* value =
      Take(object, key, path, "true or false", false, [](const nlohmann::json& j) { return j.is_boolean(); });
  if (value) out = value->get<bool>();
  return value != nullptr;
}

// Fails in two ways that are reported apart: Take reports a value that is not a text, and the
// message below names an unknown ease. An absent key is silent, and `out` changes only for a known
// name.
bool AnimDataReader::ReadEase(const nlohmann::json& object, const char* key, const std::string& path, Ease& out) {
  std::string name;
  if (!ReadString(object, key, path, name)) return false;
  if (std::optional<Ease> ease = EaseFromName(name)) {
    out = *ease;
    return true;
  }
  Expected(Join(path, key), "the name of an ease (Linear, OutBack, InOutSine…), not '" + name + "'");
  return false;
}

// With a `maxCount` of 3, 5 gives {5} and [1, 2] gives {1, 2}, while [] and [1, 2, 3, 4] are
// refused. One bad element refuses the whole value, since leaving it out would shift the numbers
// after it.
std::optional<std::vector<float>> AnimDataReader::ReadNumbers(const nlohmann::json& value, const std::string& path,
                                                              size_t maxCount) {
  const std::string what = maxCount == 1 ? "a number" : "a number or up to " + std::to_string(maxCount) + " numbers";
  if (IsFloat(value)) return std::vector<float>{value.get<float>()};
  if (!value.is_array() || value.empty() || value.size() > maxCount) {
    Expected(path, what);
    return std::nullopt;
  }
  std::vector<float> out;
  for (const auto& element : value) {
    if (!IsFloat(element)) {
      Expected(path, what);
      return std::nullopt;
    }
    out.push_back(element.get<float>());
  }
  return out;
}

const nlohmann::json* AnimDataReader::Array(const nlohmann::json& object, const char* key, const std::string& path,
                                            bool required) {
  return Take(object, key, path, "a list", required, [](const nlohmann::json& j) { return j.is_array(); });
}

const nlohmann::json* AnimDataReader::Object(const nlohmann::json& object, const char* key, const std::string& path,
                                             bool required) {
  return Take(object, key, path, "an object", required, [](const nlohmann::json& j) { return j.is_object(); });
}

// Booleans become 1 or 0, so they share the float storage of the other keys.
std::optional<std::vector<float>> AnimDataReader::ReadKeyValue(const nlohmann::json& value, const std::string& path,
                                                               const KeyForm& form) {
  if (form.boolean) {
    if (value.is_boolean()) return std::vector<float>{value.get<bool>() ? 1.f : 0.f};
    Expected(path, form.what);
    return std::nullopt;
  }
  auto numbers = ReadNumbers(value, path, form.maxCount);
  if (!numbers) return std::nullopt;
  // Filling comes before the minimum is checked, so the added number counts: a scale of 2 becomes
  // [2, 2]. Without the flag a lone number stays alone, and a position of 5 fails its minimum of
  // two.
  if (form.scalarFillsTwo && numbers->size() == 1) numbers->push_back(numbers->front());
  if (numbers->size() < form.minCount) {
    Expected(path, form.what);
    return std::nullopt;
  }
  return numbers;
}

// `components` is shared by all keys of one list: zero means that no key has been accepted yet.
std::optional<Keyframe> AnimDataReader::ReadKey(const nlohmann::json& key, const std::string& path, const KeyForm& form,
                                                int& components) {
  if (!key.is_object()) {
    Expected(path, "a key {\"time\": …, \"value\": …}");
    return std::nullopt;
  }
  Keyframe frame;
  if (!ReadNumber(key, "time", path, frame.time, true)) return std::nullopt;
  const std::string valuePath = Join(path, "value");
  auto value = key.find("value");
  if (value == key.end()) {
    Expected(valuePath, form.what);
    return std::nullopt;
  }
  auto numbers = ReadKeyValue(*value, valuePath, form);
  if (!numbers) return std::nullopt;
  // The first key that gets this far sets the count, so a broken key before it has no say. After
  // [1, 2] sets it to 2, a later [1, 2, 3] is left out.
  if (components == 0) components = int(numbers->size());
  if (int(numbers->size()) != components) {
    Expected(valuePath, "as many numbers as in the first key");
    return std::nullopt;
  }
  // The copy checks no bounds, so frame.value must have room for the form's maxCount.
  std::copy(numbers->begin(), numbers->end(), frame.value.begin());
  // The result is ignored because an ease is optional: with a missing or unknown one the key is
  // kept with the default ease of Keyframe.
  ReadEase(key, "ease", path, frame.ease);
  return frame;
}

// Keeps the keys in the order of the file and does not sort them by time.
std::vector<Keyframe> AnimDataReader::ReadKeys(const nlohmann::json& list, const std::string& path, const KeyForm& form,
                                               int& components) {
  std::vector<Keyframe> keys;
  // A count left over from another list would make ReadKey refuse good keys.
  components = 0;
  if (!list.is_array()) {
    Expected(path, "a list of keys");
    return keys;
  }
  for (size_t i = 0; i < list.size(); ++i)
    if (auto key = ReadKey(list[i], Index(path, i), form, components)) keys.push_back(*key);
  // Only an empty list needs its own message. When every key of a longer list was bad, ReadKey has
  // already reported each.
  if (list.empty()) Expected(path, "at least one key");
  return keys;
}

}  // namespace engine
