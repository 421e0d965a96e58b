/*
 * Runs a controller's state machine for one object. The setters write parameter values,
 * TakeTransition tests them and calls Enter, and Advance moves the state's time, poses the objects
 * through a BoundClip and fires the events passed. The values and bindings are indexed like the
 * controller's parameters and clips, and ResetToDefaults sizes them, so EnsureController must
 * succeed before anything uses those indices. Events can call back into this object, which is why
 * state entries are counted.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animation_system.h"
#include "engine/anim/crossed_events.h"
#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

PARABOLA_REGISTER_COMPONENT(Animator)

namespace {

// GetCurrentState returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;

const char* ParameterTypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Trigger:
      return "trigger";
    case ParameterType::Int:
      return "int";
    case ParameterType::Float:
      return "float";
  }
  return "?";
}

// All parameter types are held as floats, and bools and triggers count as set when not zero.
// Equals compares exactly, which suits integers: a float holds them exactly up to 16,777,216.
bool Holds(const AnimatorCondition& condition, float value) {
  switch (condition.mode) {
    case ConditionMode::If:
      return value != 0;
    case ConditionMode::IfNot:
      return value == 0;
    case ConditionMode::Greater:
      return value > condition.threshold;
    case ConditionMode::Less:
      return value < condition.threshold;
    case ConditionMode::Equals:
      return value == condition.threshold;
    case ConditionMode::NotEqual:
      return value != condition.threshold;
  }
  return false;
}

}  // namespace

void Animator::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("controller", controllerName_);
  v.Field("updateMode", updateMode_);
  v.Field("keepStateOnDisable", keepStateOnDisable_);
}

// On an inactive object the load waits for the next call that needs the controller, such as Awake,
// Play, a parameter access or a step.
void Animator::SetController(std::string name) {
  controllerName_ = std::move(name);
  controller_.reset();
  if (gameObject() && gameObject()->activeInHierarchy()) EnsureController();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Without clearing the name, passing null here would let EnsureController load the earlier named
  // controller again.
  controllerName_.clear();
  controller_ = std::move(controller);
  bindings_.clear();
  if (controller_) ResetToDefaults();
}

// Cheap enough to call each frame: AnimationSystem remembers a name that failed as null, so the
// file is not read again.
bool Animator::EnsureController() {
  if (controller_) return true;
  if (controllerName_.empty() || !gameObject()) return false;
  controller_ = AnimationSystem::Of(*gameObject()->world()).Controller(controllerName_);
  // The resize in ResetToDefaults keeps existing elements, so bindings made for the previous
  // controller's clips must go first.
  bindings_.clear();
  if (controller_) ResetToDefaults();
  return controller_ != nullptr;
}

// Needs a controller. When the same one is restarted, its bindings are kept and only the values
// and the state start over.
void Animator::ResetToDefaults() {
  values_.clear();
  for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
  bindings_.resize(controller_->clips().size());
  Enter(controller_->defaultState());
}

void Animator::Awake() { EnsureController(); }

void Animator::OnEnable() {
  AnimationSystem::Of(*gameObject()->world()).Add(this);
  // The first enabling skips the reset, so parameters set or a state played before it survive.
  // wasDisabled_ is never cleared, so each later enabling resets unless keepStateOnDisable_ is
  // set.
  if (wasDisabled_ && !keepStateOnDisable_ && controller_) ResetToDefaults();
}

void Animator::OnDisable() {
  wasDisabled_ = true;
  AnimationSystem::Of(*gameObject()->world()).Remove(this);
}

std::string Animator::Describe() const {
  return "'" + gameObject()->name() + "' (Animator" + (controller_ ? ", " + controller_->file() : std::string()) + ")";
}

float* Animator::Slot(std::string_view name, ParameterType type) {
  return const_cast<float*>(static_cast<const Animator*>(this)->Slot(name, type));
}

// Even a getter may be the first to need the controller, hence the cast. The type must match as
// well as the name: SetBool on a trigger finds no slot. The pointer leads into values_, so it must
// not be kept past a reset.
const float* Animator::Slot(std::string_view name, ParameterType type) const {
  if (!const_cast<Animator*>(this)->EnsureController()) return nullptr;
  auto index = controller_->FindParameter(name);
  if (index && controller_->parameters()[size_t(*index)].type == type) return &values_[size_t(*index)];
  // The type is part of the key, so asking for "Speed" as a float and as an int warns once for
  // each.
  const std::string key = std::string(name) + "/" + ParameterTypeName(type);
  if (warned_.insert(key).second)
    LogWarning(Describe() + " has no " + ParameterTypeName(type) + " parameter '" + std::string(name) + "'");
  return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (float* slot = Slot(name, ParameterType::Bool)) *slot = value ? 1.f : 0.f;
}
bool Animator::GetBool(std::string_view name) const {
  const float* slot = Slot(name, ParameterType::Bool);
  return slot && *slot != 0;
}
void Animator::SetTrigger(std::string_view name) {
  if (float* slot = Slot(name, ParameterType::Trigger)) *slot = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (float* slot = Slot(name, ParameterType::Trigger)) *slot = 0;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (float* slot = Slot(name, ParameterType::Int)) *slot = float(value);
}
void Animator::SetFloat(std::string_view name, float value) {
  if (float* slot = Slot(name, ParameterType::Float)) *slot = value;
}
float Animator::GetFloat(std::string_view name) const {
  const float* slot = Slot(name, ParameterType::Float);
  return slot ? *slot : 0;
}

// Ignores transitions and their conditions. Naming the current state restarts it.
void Animator::Play(std::string_view stateName) {
  if (!EnsureController()) return;
  if (auto state = controller_->FindState(stateName)) {
    Enter(*state);
  } else if (warned_.insert("state/" + std::string(stateName)).second) {
    LogWarning(Describe() + " has no state '" + std::string(stateName) + "'");
  }
}

const std::string& Animator::GetCurrentState() const {
  return controller_ && state_ >= 0 ? controller_->states()[size_t(state_)].name : kNoState;
}

// Not capped at 1: with a clip of 0.5 seconds, 1.25 seconds in the state give 2.5. An exit time of
// 2 therefore waits for two full plays.
float Animator::normalizedTime() const {
  if (!controller_ || state_ < 0) return 0;
  const int clip = controller_->states()[size_t(state_)].clip;
  const float length = clip >= 0 ? controller_->clips()[size_t(clip)].length : 0;
  // A state with nothing to play is at its end from the start.
  return length > 0 ? stateTime_ / length : 1.f;
}

void Animator::Enter(int state) {
  state_ = state;
  stateTime_ = 0;
  freshState_ = true;
  // Counted even when the state is entered again, which comparing state_ before and after would
  // miss.
  ++entries_;
}

// All conditions must hold, and the exit time too if there is one. A transition with neither is
// taken at the next step.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  if (transition.exitTime && normalizedTime() < *transition.exitTime) return false;
  for (const AnimatorCondition& condition : transition.conditions)
    if (!Holds(condition, values_[size_t(condition.parameter)])) return false;
  return true;
}

// Clears only the triggers this transition tests, so others stay set for a later one.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions)
    if (controller_->parameters()[size_t(condition.parameter)].type == ParameterType::Trigger)
      values_[size_t(condition.parameter)] = 0;
}

bool Animator::TakeTransition() {
  // Transitions from any state come first; they never lead back into the state already playing.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : controller_->transitions()) {
      const bool fromAny = t.from == AnimatorTransition::kAnyState;
      // The first pass skips transitions with a fixed source and those into the current state; the
      // second skips those that do not start in the current state. Within a pass the controller's
      // order decides, as the first match returns.
      if (pass == 0 ? !fromAny || t.to == state_ : t.from != state_) continue;
      if (!ConditionsHold(t)) continue;
      ConsumeTriggers(t);
      Enter(t.to);
      return true;
    }
  }
  return false;
}

void Animator::StepAnimation(float scaledDelta, float unscaledDelta) {
  if (!EnsureController()) return;
  // The transition comes before the advance, so a new state gets this frame's time and is posed in
  // the same frame. An exit time reached during Advance therefore takes effect at the next step.
  TakeTransition();
  Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
}

const BoundClip* Animator::BindingFor(int clip) {
  auto& binding = bindings_[size_t(clip)];
  if (!binding) binding = std::make_unique<BoundClip>(controller_->clips()[size_t(clip)], *transform(), Describe());
  return binding.get();
}

void Animator::Advance(float delta) {
  const AnimatorState& state = controller_->states()[size_t(state_)];
  const float from = stateTime_;
  // A negative speed holds the time still instead of running it back. The time is not wrapped at
  // the clip's end, since normalizedTime counts the plays from it.
  stateTime_ += std::max(0.f, delta * state.speed);
  // The flag is cleared before any event fires, because an event that calls Play sets it again for
  // the new state, and that must last until the next step.
  const bool includeFrom = std::exchange(freshState_, false);
  if (state.clip < 0) return;
  const BoundClip* binding = BindingFor(state.clip);
  const AnimationClip& clip = binding->clip();
  // A clip that does not loop holds its last pose.
  binding->Apply(clip.loop && clip.length > 0 ? std::fmod(stateTime_, clip.length) : std::min(stateTime_, clip.length));
  // The pose is applied first, so methods called by events see this frame's values. In a looping
  // clip of 2 seconds, a step from 1.9 to 2.1 poses at 0.1 but passes the unwrapped span on for
  // events.
  FireEvents(clip, from, stateTime_, includeFrom);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
  // If an event calls Play, Enter raises the count, say from 5 to 6, and the old clip's remaining
  // events are dropped.
  const uint64_t entry = entries_;
  ForEachCrossedEvent(std::span<const ClipEvent>(clip.events), clip.length, clip.loop, from, to, includeFrom,
                      [&](const ClipEvent& event) {
                        FireEvent(event);
                        return entries_ == entry && live();  // else the event changed the state or stopped us
                      });
}

void Animator::FireEvent(const ClipEvent& event) {
  // Every component of the object hears the event, as it would a message; one may destroy another.
  std::vector<Ref<Component>> receivers;
  // The list is copied first because a called method may change the object's components while the
  // loop runs.
  for (const auto& component : gameObject()->components()) receivers.emplace_back(component.get());
  bool handled = false;
  for (const Ref<Component>& receiver : receivers)
    if (receiver && receiver->CallMethod(event.function)) handled = true;
  // One component answering is enough to count as handled, though the rest are still called. An
  // unanswered name warns once per animator, not on each loop of the clip.
  if (!handled && warned_.insert("event/" + event.function).second)
    LogWarning(Describe() + ": no component answers clip event '" + event.function + "'");
}

}  // namespace engine
