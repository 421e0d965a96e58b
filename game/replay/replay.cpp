/*
 * Turns replay JSON into a Replay and back. Load reads the file and hands its text to Parse, which
 * reads the header first and then the steps in order; the readers below throw StepError, and Parse
 * turns it into a message with the source and, for a step, its index. Nothing half-read is
 * returned. ToJson writes the same shapes the readers take, so a change to a step's format has to
 * be made in both ReadStep and StepJson.
 */
#include "game/replay/replay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"

namespace game {

using nlohmann::json;

namespace {

// Thrown by the readers and caught in Parse, so it does not leave this code; `what` lacks the
// source and step index, which Parse adds.
struct StepError {
  std::string what;
};

// A number that a float holds as it is: a point read back must be the point written.
bool IsFloat(const json& value) {
  // The double is compared before any narrowing: 1e39 is a valid JSON number but lies beyond the
  // largest float.
  return value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

bool FitsInt(const json& value) {
  // Unsigned values are tested on their own first: 18446744073709551615 read as a signed 64-bit
  // number would come out as -1 and pass the range below. A number such as 5.0 is stored as
  // floating point and is refused.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
  if (!value.is_number_integer()) return false;
  const std::int64_t v = value.get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

glm::vec2 ReadPoint(const json& value, const char* what) {
  if (!value.is_array() || value.size() != 2 || !IsFloat(value[0]) || !IsFloat(value[1]))
    throw StepError{std::string(what) + " must be [x, y]"};
  return {value[0].get<float>(), value[1].get<float>()};
}

// A day of frames is far beyond any session, and keeps frame counts inside an int, for one
// step and for the whole replay.
constexpr double kLongestStepSeconds = 24 * 60 * 60;
constexpr double kLongestReplaySeconds = kLongestStepSeconds;

double ReadSeconds(const json& value, const char* what) {
  // Written as !(x >= 0) so that a NaN, for which every comparison is false, is refused too. Both
  // ends, 0 and 86400, are allowed.
  if (!value.is_number() || !(value.get<double>() >= 0) || value.get<double>() > kLongestStepSeconds)
    throw StepError{std::string(what) + " must be a number of seconds from 0 to a day"};
  return value.get<double>();
}

bool ReadScreenFlag(const json& step) {
  // A missing flag means world coordinates. The caller passes the object that holds the flag: the
  // inner one for a drag, the step itself for a press or release.
  const auto it = step.find("screen");
  if (it == step.end()) return false;
  if (!it->is_boolean()) throw StepError{"\"screen\" must be true or false"};
  return it->get<bool>();
}

ReplayStep ReadStep(const json& step) {
  if (!step.is_object() || step.empty()) throw StepError{"a step must be an object such as {\"wait\": 1}"};
  // The kinds are tried in a fixed order and the first one found decides, whatever other keys the
  // step has.
  if (auto it = step.find("wait"); it != step.end()) return ReplayWait{ReadSeconds(*it, "\"wait\"")};
  if (auto it = step.find("drag"); it != step.end()) {
    if (!it->is_object() || !it->contains("from") || !it->contains("to"))
      throw StepError{"\"drag\" needs \"from\" and \"to\""};
    ReplayDrag drag;
    drag.from = ReadPoint((*it)["from"], "\"drag.from\"");
    drag.to = ReadPoint((*it)["to"], "\"drag.to\"");
    // Without "seconds" the drag keeps the default of ReplayDrag, 0.4 s.
    if (it->contains("seconds")) drag.seconds = ReadSeconds((*it)["seconds"], "\"drag.seconds\"");
    drag.screen = ReadScreenFlag(*it);
    return drag;
  }
  for (const char* kind : {"press", "release"}) {
    if (auto it = step.find(kind); it != step.end())
      return ReplayPointer{ReadPoint(*it, kind), std::string_view(kind) == "press", ReadScreenFlag(step)};
  }
  if (auto it = step.find("click"); it != step.end()) {
    if (!it->is_string() || it->get<std::string>().empty()) throw StepError{"\"click\" must name a control by its object path"};
    return ReplayClick{it->get<std::string>()};
  }
  if (auto it = step.find("key"); it != step.end()) {
    if (!it->is_string() || it->get<std::string>() != "back") throw StepError{"\"key\" must be \"back\""};
    return ReplayKey{"back"};
  }
  if (auto it = step.find("focus"); it != step.end()) {
    if (!it->is_boolean()) throw StepError{"\"focus\" must be true or false"};
    return ReplayFocus{it->get<bool>()};
  }
  if (auto it = step.find("clock"); it != step.end()) {
    if (!it->is_number() || !std::isfinite(it->get<double>())) throw StepError{"\"clock\" must be a number of seconds"};
    return ReplayClock{it->get<double>()};
  }
  // begin() is valid because an empty object was refused at the top.
  throw StepError{"unknown step \"" + step.begin().key() + "\""};
}

// Copies one typed table of prefs into `out`. T chooses the check each value must pass before
// get<T> converts it, so an out-of-range number is an error and is not narrowed. A missing table
// leaves `out` as it is.
template <class T>
void ReadPrefTable(const json& prefs, const char* kind, std::map<std::string, T>& out) {
  const auto it = prefs.find(kind);
  if (it == prefs.end()) return;
  if (!it->is_object()) throw StepError{std::string("\"prefs.") + kind + "\" must be an object"};
  for (const auto& [key, value] : it->items()) {
    if constexpr (std::is_same_v<T, std::string>) {
      if (!value.is_string()) throw StepError{std::string("\"prefs.") + kind + "." + key + "\" must be a text"};
    } else if constexpr (std::is_same_v<T, int>) {
      if (!FitsInt(value)) throw StepError{std::string("\"prefs.") + kind + "." + key + "\" must be an integer"};
    } else {
      if (!IsFloat(value)) throw StepError{std::string("\"prefs.") + kind + "." + key + "\" must be a number"};
    }
    out[key] = value.template get<T>();
  }
}

// Reads everything but the steps. Absent fields keep the defaults of Replay: seed 0, no prefs,
// scene "Main".
void ReadHeader(const json& doc, Replay& replay) {
  // Has to come first: find on an array or a number gives end(), so such a document would
  // otherwise read as an empty replay.
  if (!doc.is_object()) throw StepError{"a replay must be a JSON object"};
  if (auto it = doc.find("seed"); it != doc.end()) {
    if (!FitsInt(*it)) throw StepError{"\"seed\" must be an integer"};
    replay.seed = it->get<int>();
  }
  if (auto it = doc.find("prefs"); it != doc.end()) {
    if (!it->is_object()) throw StepError{"\"prefs\" must be an object"};
    ReadPrefTable(*it, "int", replay.prefs.ints);
    ReadPrefTable(*it, "float", replay.prefs.floats);
    ReadPrefTable(*it, "string", replay.prefs.strings);
  }
  if (auto it = doc.find("start"); it != doc.end()) {
    if (!it->is_object()) throw StepError{"\"start\" must be {\"level\": ...} or {\"scene\": ...}"};
    if (auto level = it->find("level"); level != it->end()) {
      if (!level->is_string()) throw StepError{"\"start.level\" must be a level name such as \"Normal/Level 1\""};
      replay.startLevel = level->get<std::string>();
    }
    // Level and scene may both be given and both are kept; ToJson then writes the level alone.
    if (auto scene = it->find("scene"); scene != it->end()) {
      if (!scene->is_string()) throw StepError{"\"start.scene\" must be a scene name"};
      replay.startScene = scene->get<std::string>();
    }
  }
}

// The playing time a step adds to the day's limit. A clock step counts 0 because it moves the
// clock without playing frames for that time.
double StepSeconds(const ReplayStep& step) {
  if (const auto* wait = std::get_if<ReplayWait>(&step)) return wait->seconds;
  if (const auto* drag = std::get_if<ReplayDrag>(&step)) return drag->seconds;
  return 0;
}

// JSON has no infinity or NaN (nlohmann writes null, which no reader takes back): a point
// that holds one is written as the nearest number that reads back.
float Writable(float v) {
  // NaN is caught before the clamp, which has no order for it. An infinity becomes the largest
  // float, which IsFloat still accepts.
  if (std::isnan(v)) return 0.f;
  return std::clamp(v, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

json PointJson(glm::vec2 p) { return json::array({Writable(p.x), Writable(p.y)}); }

json StepJson(const ReplayStep& step) {
  return std::visit(
      [](const auto& s) -> json {
        using T = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<T, ReplayWait>) return {{"wait", s.seconds}};
        else if constexpr (std::is_same_v<T, ReplayDrag>) {
          json drag = {{"from", PointJson(s.from)}, {"to", PointJson(s.to)}, {"seconds", s.seconds}};
          // Written only when true, since the reader takes a missing flag as false. It goes inside
          // the drag object here but beside "press" or "release" below, just where ReadStep looks
          // for each.
          if (s.screen) drag["screen"] = true;
          return {{"drag", drag}};
        } else if constexpr (std::is_same_v<T, ReplayPointer>) {
          json out = {{s.down ? "press" : "release", PointJson(s.at)}};
          if (s.screen) out["screen"] = true;
          return out;
        } else if constexpr (std::is_same_v<T, ReplayClick>) return {{"click", s.path}};
        else if constexpr (std::is_same_v<T, ReplayKey>) return {{"key", s.name}};
        else if constexpr (std::is_same_v<T, ReplayFocus>) return {{"focus", s.focused}};
        else return {{"clock", s.seconds}};
      },
      step);
}

}  // namespace

std::optional<Replay> Replay::Parse(const std::string& text, const std::string& source, std::string& error) {
  std::string why;
  const std::optional<json> parsed = engine::ParseJsonText(text, why);
  if (!parsed) {
    error = source + ": not valid JSON (" + why + ")";
    return std::nullopt;
  }
  const json& doc = *parsed;
  Replay replay;
  try {
    ReadHeader(doc, replay);
  } catch (const StepError& e) {
    error = source + ": " + e.what;
    return std::nullopt;
  }
  const auto steps = doc.find("steps");
  // A replay without steps is valid: it only sets up a start.
  if (steps == doc.end()) return replay;
  if (!steps->is_array()) {
    error = source + ": \"steps\" must be an array";
    return std::nullopt;
  }
  double seconds = 0;
  for (size_t i = 0; i < steps->size(); ++i) {
    try {
      replay.steps.push_back(ReadStep((*steps)[i]));
      seconds += StepSeconds(replay.steps.back());
      // Checked after each step, so the message names the step that goes over: waits of 12 h, 12 h
      // and 1 s fail at step 2, counted from 0. Two waits of 12 h are exactly a day and pass.
      if (seconds > kLongestReplaySeconds) throw StepError{"the steps last longer than a day in all"};
    } catch (const StepError& e) {
      error = source + ": step " + std::to_string(i) + ": " + e.what;
      return std::nullopt;
    }
  }
  return replay;
}

std::optional<Replay> Replay::Load(const std::filesystem::path& file, std::string& error) {
  std::string why;
  // The size limit is the JSON reader's own default, applied before the text is held in memory for
  // parsing.
  const std::optional<std::string> text = engine::ReadBoundedFile(file, engine::JsonTextLimits{}.maxBytes, why);
  if (!text) {
    error = file.string() + ": cannot be read (" + why + ")";
    return std::nullopt;
  }
  return Parse(*text, file.string(), error);
}

std::string Replay::ToJson() const {
  json doc;
  doc["seed"] = seed;
  doc["prefs"] = {{"int", prefs.ints}, {"float", prefs.floats}, {"string", prefs.strings}};
  // A non-empty level wins over the scene, whose default "Main" is there even when a level was
  // chosen.
  doc["start"] = startLevel.empty() ? json{{"scene", startScene}} : json{{"level", startLevel}};
  doc["steps"] = json::array();
  for (const ReplayStep& step : steps) doc["steps"].push_back(StepJson(step));
  return doc.dump(2) + "\n";
}

}  // namespace game
