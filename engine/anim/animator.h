#pragma once
// Plays an animator controller on its object: parameters (bool, trigger, int, float) drive the
// transitions between states; each state's clip animates transforms, colours and activity of
// objects under this one and calls methods by name at its events (ClosePanel, DoActive, Sfx…).
// Each frame it first takes at most one transition, then moves the state's clip on. Turning the
// object off and on starts it again from the default state with default parameters, unless
// keepStateOnDisable is set.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/animation_stepper.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/bound_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/field_visitor.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumNames<AnimatorUpdateMode> {
  static constexpr std::array<const char*, 2> names{"Normal", "UnscaledTime"};
};

class Animator final : public Behaviour, public AnimationStepper {
  PARABOLA_COMPONENT(Animator, Behaviour)

  void Visit(FieldVisitor& v) override;

  // The controller by name (content/animators/<name>.json).
  void SetController(std::string name);
  // A controller made in code.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Stays set until a transition uses it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // Goes to the state at once, from its start.
  void Play(std::string_view stateName);
  // The current state's name; empty without a controller.
  const std::string& GetCurrentState() const;
  bool IsInState(std::string_view stateName) const { return GetCurrentState() == stateName; }
  // Seconds into the current state, and how many times its clip has played through.
  float stateTime() const { return stateTime_; }
  float normalizedTime() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void StepAnimation(float scaledDelta, float unscaledDelta) override;

 private:
  bool EnsureController();
  void ResetToDefaults();
  void Enter(int state);
  bool TakeTransition();
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void ConsumeTriggers(const AnimatorTransition& transition);
  void Advance(float delta);
  // Calls the events in the span played, until one changes the state or stops the animator.
  void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
  void FireEvent(const ClipEvent& event);
  const BoundClip* BindingFor(int clip);
  // The parameter's slot, or null after one warning naming it.
  float* Slot(std::string_view name, ParameterType type);
  const float* Slot(std::string_view name, ParameterType type) const;
  std::string Describe() const;

  std::string controllerName_;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool keepStateOnDisable_ = false;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;
  std::vector<std::unique_ptr<BoundClip>> bindings_;  // per clip, made on first use
  int state_ = -1;
  float stateTime_ = 0;
  bool freshState_ = true;  // events at the state's very start are still due
  uint64_t entries_ = 0;    // counts state entries, so an event can tell it changed the state
  bool wasDisabled_ = false;
  mutable std::unordered_set<std::string> warned_;
};

}  // namespace engine
