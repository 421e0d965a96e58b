/*
 * Forwards a behaviour's switching, routines and delayed calls to its world, passing itself as the
 * owner they are filed under. The behaviour itself holds just the enabled flag; the world's
 * routine scheduler keeps the rest. Apart from SetEnabled and isActiveAndEnabled, the methods here
 * that use the game object expect it to be set.
 */
#include "engine/core/behaviour.h"

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// The world hears of real changes only; setting the same value again does nothing.
void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (gameObject()) gameObject()->world()->OnEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

// Hands over the flag itself, so a visitor that writes it bypasses SetEnabled and its notice to
// the world.
void Behaviour::Visit(FieldVisitor& v) { v.Field("enabled", enabled_); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return StartCoroutine("", std::move(routine)); }

RoutineHandle Behaviour::StartCoroutine(std::string_view name, Routine routine) {
  // An empty routine gives an empty handle without a warning, while an inactive object is logged.
  if (!routine.valid()) return {};
  if (!gameObject()->activeInHierarchy()) {
    LogWarning("routine '" + std::string(name) + "' not started: object '" + gameObject()->name() + "' is inactive");
    return {};
  }
  return gameObject()->world()->routines().Start(this, name, std::move(routine));
}

// MakeRoutine runs before the check for an inactive object, so an unknown name is reported first.
RoutineHandle Behaviour::StartCoroutine(std::string_view name) {
  Routine routine = MakeRoutine(name);
  if (!routine.valid()) {
    LogWarning("'" + gameObject()->name() + "' (" + TypeName() + ") has no routine '" + std::string(name) + "'");
    return {};
  }
  return StartCoroutine(name, std::move(routine));
}

void Behaviour::StopCoroutine(std::string_view name) { gameObject()->world()->routines().StopByName(this, name); }
void Behaviour::StopCoroutine(RoutineHandle handle) { gameObject()->world()->routines().Stop(handle); }
void Behaviour::StopAllCoroutines() { gameObject()->world()->routines().StopAll(this); }

void Behaviour::Invoke(std::string_view method, float delay) {
  // The repeat rate of -1 marks a single call.
  gameObject()->world()->routines().Invoke(this, method, delay, -1);
}
void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
  gameObject()->world()->routines().Invoke(this, method, delay, repeatRate);
}
void Behaviour::CancelInvoke() { gameObject()->world()->routines().CancelInvoke(this); }
void Behaviour::CancelInvoke(std::string_view method) { gameObject()->world()->routines().CancelInvoke(this, method); }
bool Behaviour::IsInvoking(std::string_view method) const {
  return gameObject()->world()->routines().IsInvoking(const_cast<Behaviour*>(this), method);
}


void Behaviour::RunInvoked(std::string_view method) {
  if (!CallMethod(method)) LogWarning("Invoke: '" + gameObject()->name() + "' has no method '" + std::string(method) + "'");
}

}  // namespace engine
