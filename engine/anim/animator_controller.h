#pragma once
// An animator's state machine, read from content/animators/<name>.json: parameters, states that
// play clips, and transitions with conditions and exit times (see content/animators/README.md).
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

enum class ParameterType { Bool, Trigger, Int, Float };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float defaultValue = 0;  // 0 or 1 for bools and triggers
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = 0;  // index into the parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  int from = kAnyState;  // state index, or kAnyState
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // in loops of the source state's clip (1 = its end)
  static constexpr int kAnyState = -1;
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // index into the clips, or -1 for a state that animates nothing
  float speed = 1;
};

class AnimatorController {
 public:
  // Null (after messages naming the file and what was wrong) when the file cannot be read or has
  // no usable state.
  static std::shared_ptr<const AnimatorController> Load(const std::filesystem::path& file);
  static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& json, const std::string& file);

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  const std::vector<AnimationClip>& clips() const { return clips_; }
  int defaultState() const { return defaultState_; }
  const std::string& file() const { return file_; }

  std::optional<int> FindState(std::string_view name) const;
  std::optional<int> FindParameter(std::string_view name) const;

 private:
  void ReadParameters(const nlohmann::json& json, AnimDataReader& reader);
  void ReadClips(const nlohmann::json& json, AnimDataReader& reader);
  void ReadStates(const nlohmann::json& json, AnimDataReader& reader);
  void ReadTransitions(const nlohmann::json& json, AnimDataReader& reader);
  std::optional<AnimatorCondition> ReadCondition(const nlohmann::json& json, const std::string& path,
                                                 AnimDataReader& reader) const;

  std::string file_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<AnimationClip> clips_;
  int defaultState_ = 0;
};

}  // namespace engine
