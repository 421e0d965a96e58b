/*
 * Turns a JSON description of a state machine into a read-only controller whose cross-references
 * are vector indices instead of names. Load reads the file and hands the JSON to Parse, which
 * gathers parameters, clips, states and transitions in turn, each later step looking up names
 * stored by an earlier one. A reader passed through these steps reports a mistake with its place,
 * such as "states[0].name", and the faulty entry or field is then dropped while the rest is kept.
 * Null comes back only for an unreadable file, a top level that is not an object, or a list that
 * leaves no state.
 */
#include "engine/anim/animator_controller.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/anim/anim_data_reader.h"

namespace engine {
namespace {

// Reserved name: ReadStates refuses a state called this, so ReadTransitions can map it to
// kAnyState without hiding a real state.
constexpr const char* kAnyStateName = "any";

// Matches exactly and by case, so "Bool" gives nullopt, which ReadParameters reports before
// skipping the entry.
std::optional<ParameterType> ParameterTypeFromName(std::string_view name) {
  if (name == "bool") return ParameterType::Bool;
  if (name == "trigger") return ParameterType::Trigger;
  if (name == "int") return ParameterType::Int;
  if (name == "float") return ParameterType::Float;
  return std::nullopt;
}

struct ComparisonKey {
  const char* key;
  ConditionMode mode;
};
// If and IfNot are absent because ReadCondition derives them from "is" for bools and triggers. The
// order here is the order in which the keys are tried.
constexpr std::array<ComparisonKey, 4> kComparisons{{{"greater", ConditionMode::Greater},
                                                     {"less", ConditionMode::Less},
                                                     {"equals", ConditionMode::Equals},
                                                     {"notEqual", ConditionMode::NotEqual}}};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::filesystem::path& file) {
  AnimDataReader reader(file.string());
  nlohmann::json json;
  if (!reader.LoadFile(file, json)) return nullptr;
  return Parse(json, file.string());
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const nlohmann::json& json,
                                                                    const std::string& file) {
  AnimDataReader reader(file);
  if (!json.is_object()) {
    reader.Expected("", "an object with \"states\"");
    return nullptr;
  }
  auto controller = std::make_shared<AnimatorController>();
  controller->file_ = file;
  // This order matters: states turn clip names into indices, and transitions do the same with
  // state and parameter names. Moving a step ahead of the one it depends on would make valid names
  // look unknown.
  controller->ReadParameters(json, reader);
  controller->ReadClips(json, reader);
  controller->ReadStates(json, reader);
  if (controller->states_.empty()) {
    reader.Expected("states", "at least one state");
    return nullptr;
  }
  controller->ReadTransitions(json, reader);
  return controller;
}

// Returns the first match in a linear scan. It also works while states_ is being filled, when it
// sees just the entries accepted so far; ReadStates uses this to detect duplicates.
std::optional<int> AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return int(i);
  return std::nullopt;
}

// Index 0 is a valid result, so callers must test whether the optional holds a value, not whether
// the number is nonzero.
std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return int(i);
  return std::nullopt;
}

void AnimatorController::ReadParameters(const nlohmann::json& json, AnimDataReader& reader) {
  const nlohmann::json* list = reader.Array(json, "parameters", "");
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string path = AnimDataReader::Index("parameters", i);
    const nlohmann::json& entry = (*list)[i];
    AnimatorParameter parameter;
    std::string type;
    if (!entry.is_object() || !reader.ReadString(entry, "name", path, parameter.name, true)) continue;
    if (!reader.ReadString(entry, "type", path, type, true)) continue;
    if (auto known = ParameterTypeFromName(type)) {
      parameter.type = *known;
    } else {
      reader.Expected(AnimDataReader::Join(path, "type"), "bool, trigger, int or float, not '" + type + "'");
      continue;
    }
    // Values are stored as floats whatever the type, so a bool is read into a flag first and true
    // becomes 1. A "default" on a trigger is not read, which leaves it at 0, unset.
    bool flag = false;
    if (parameter.type == ParameterType::Bool && reader.ReadBool(entry, "default", path, flag)) {
      parameter.defaultValue = flag ? 1.f : 0.f;
    } else if (parameter.type == ParameterType::Int || parameter.type == ParameterType::Float) {
      reader.ReadNumber(entry, "default", path, parameter.defaultValue);
    }
    // The first declaration of a name wins. A second one would be unreachable, since FindParameter
    // stops at the first match.
    if (FindParameter(parameter.name)) {
      reader.Expected(path, "a parameter name not used before ('" + parameter.name + "' is)");
      continue;
    }
    parameters_.push_back(std::move(parameter));
  }
}

void AnimatorController::ReadClips(const nlohmann::json& json, AnimDataReader& reader) {
  const nlohmann::json* clips = reader.Object(json, "clips", "");
  if (!clips) return;
  // The JSON library keeps object keys sorted, so clip indices follow the alphabet and not the
  // file: "open", "close", "shake" become 1, 0, 2.
  for (const auto& [name, clip] : clips->items())
    clips_.push_back(AnimationClip::Read(name, clip, "clips." + name, reader));
}

void AnimatorController::ReadStates(const nlohmann::json& json, AnimDataReader& reader) {
  const nlohmann::json* list = reader.Array(json, "states", "", true);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string path = AnimDataReader::Index("states", i);
    const nlohmann::json& entry = (*list)[i];
    AnimatorState state;
    if (!entry.is_object()) {
      reader.Expected(path, "a state {\"name\", \"clip\", \"speed\"}");
      continue;
    }
    if (!reader.ReadString(entry, "name", path, state.name, true)) continue;
    // The earlier of two states with the same name keeps it.
    if (state.name == kAnyStateName || FindState(state.name)) {
      reader.Expected(AnimDataReader::Join(path, "name"), "a state name of its own, not '" + state.name + "'");
      continue;
    }
    // A state without a "clip" is valid and keeps -1. An unknown clip also leaves -1, but the
    // state itself is kept so that transitions naming it still resolve.
    std::string clipName;
    if (reader.ReadString(entry, "clip", path, clipName)) {
      // No break is needed, because clip names were keys of one object and at most one can match.
      for (size_t c = 0; c < clips_.size(); ++c)
        if (clips_[c].name == clipName) state.clip = int(c);
      if (state.clip < 0)
        reader.Expected(AnimDataReader::Join(path, "clip"), "a clip under \"clips\", not '" + clipName + "'");
    }
    reader.ReadNumber(entry, "speed", path, state.speed);
    // A state's index counts accepted entries only: if entry 0 is skipped, entry 1 gets index 0,
    // although messages still call it states[1].
    states_.push_back(std::move(state));
  }
  // Resolved after the loop so that it can name a state anywhere in the list. When it is missing
  // or unknown, defaultState_ stays 0, the first accepted state.
  std::string defaultName;
  if (reader.ReadString(json, "defaultState", "", defaultName)) {
    if (auto found = FindState(defaultName)) {
      defaultState_ = *found;
    } else {
      reader.Expected("defaultState", "the name of a state, not '" + defaultName + "'");
    }
  }
}

// The declared type of the parameter decides which keys are looked at, which is why parameters
// must be read first. Nullopt means the mistake has been reported and the caller must not use the
// transition.
std::optional<AnimatorCondition> AnimatorController::ReadCondition(const nlohmann::json& json, const std::string& path,
                                                                   AnimDataReader& reader) const {
  std::string name;
  if (!json.is_object()) {
    reader.Expected(path, "a condition {\"parameter\", …}");
    return std::nullopt;
  }
  if (!reader.ReadString(json, "parameter", path, name, true)) return std::nullopt;
  auto parameter = FindParameter(name);
  if (!parameter) {
    reader.Expected(AnimDataReader::Join(path, "parameter"), "a declared parameter, not '" + name + "'");
    return std::nullopt;
  }
  AnimatorCondition condition{*parameter, ConditionMode::If, 0};
  const ParameterType type = parameters_[size_t(*parameter)].type;
  if (type == ParameterType::Bool || type == ParameterType::Trigger) {
    // A bare {"parameter": "Close"} means that Close must be true; adding "is": false turns the
    // mode into IfNot. The threshold stays 0 in both cases.
    bool is = true;
    reader.ReadBool(json, "is", path, is);
    condition.mode = is ? ConditionMode::If : ConditionMode::IfNot;
    return condition;
  }
  // The first key that reads as a number wins: {"less": 5, "greater": 2} becomes Greater 2. A
  // range therefore takes two conditions on the same parameter.
  for (const ComparisonKey& comparison : kComparisons) {
    if (reader.ReadNumber(json, comparison.key, path, condition.threshold)) {
      condition.mode = comparison.mode;
      return condition;
    }
  }
  reader.Expected(path, "one of \"greater\", \"less\", \"equals\" or \"notEqual\" for number parameter '" + name + "'");
  return std::nullopt;
}

void AnimatorController::ReadTransitions(const nlohmann::json& json, AnimDataReader& reader) {
  const nlohmann::json* list = reader.Array(json, "transitions", "");
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string path = AnimDataReader::Index("transitions", i);
    const nlohmann::json& entry = (*list)[i];
    if (!entry.is_object()) {
      reader.Expected(path, "a transition {\"from\", \"to\", \"conditions\", \"exitTime\"}");
      continue;
    }
    AnimatorTransition transition;
    // Starting from "any" makes a transition without "from" apply to every state.
    std::string from = kAnyStateName, to;
    reader.ReadString(entry, "from", path, from);
    if (!reader.ReadString(entry, "to", path, to, true)) continue;
    auto toState = FindState(to);
    // Wrapping kAnyState in an optional keeps its -1 apart from nullopt, which here means that the
    // named state does not exist.
    auto fromState = from == kAnyStateName ? std::optional<int>(AnimatorTransition::kAnyState) : FindState(from);
    if (!toState || !fromState) {
      reader.Expected(path, "states that exist ('" + (!toState ? to : from) + "' does not)");
      continue;
    }
    transition.from = *fromState;
    transition.to = *toState;
    // Read through a local so that the optional stays empty when no exit time is given; an exit
    // time of 0 is a different, present value.
    float exitTime = 0;
    if (reader.ReadNumber(entry, "exitTime", path, exitTime)) transition.exitTime = exitTime;
    bool usable = true;
    if (const nlohmann::json* conditions = reader.Array(entry, "conditions", path)) {
      for (size_t c = 0; c < conditions->size(); ++c) {
        // Called before usable is tested, so the conditions after a bad one are still checked and
        // one load reports all their mistakes. Without a "conditions" list the transition stays
        // usable, as with one that waits just for its exit time.
        auto condition = ReadCondition((*conditions)[c], AnimDataReader::Index(path + ".conditions", c), reader);
        usable = usable && condition.has_value();
        if (condition) transition.conditions.push_back(*condition);
      }
    }
    // A transition missing one of its conditions would fire when it should not.
    if (usable) transitions_.push_back(std::move(transition));
  }
}

}  // namespace engine
