#pragma once
// A component that can be switched on and off, runs per-frame code and owns routines.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/routine/awaitables.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"
#include "engine/routine/routine_owner.h"

namespace engine {

class Behaviour : public Component, public RoutineOwner {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool IsEnabledSelf() const override { return enabled_; }
  bool isActiveAndEnabled() const;
  void Visit(FieldVisitor& v) override;

  // Routines stop when the object is deactivated or destroyed (not when only disabled).
  RoutineHandle StartCoroutine(Routine routine);
  RoutineHandle StartCoroutine(std::string_view name, Routine routine);
  // Starts the routine this behaviour makes under `name` (see MakeRoutine).
  RoutineHandle StartCoroutine(std::string_view name);
  void StopCoroutine(std::string_view name);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  // Routines that can be started by name answer here; the rest defer to the base.
  virtual Routine MakeRoutine(std::string_view) { return {}; }

  // Delayed and repeated calls of CallMethod(name), in scaled time.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;
  void RunInvoked(std::string_view method) override;

 private:
  bool enabled_ = true;
};

using MonoBehaviour = Behaviour;

}  // namespace engine
