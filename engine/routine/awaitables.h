#pragma once
// What a routine can wait for. Each awaiter records its condition on the routine's scheduler
// entry; the scheduler resumes the routine in the pass where the condition holds.
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/routine/routine.h"

namespace engine {

class RoutineHandle;

enum class WaitKind : uint8_t {
  None,         // runnable
  ScaledTime,   // until scaled time reaches `until`
  RealTime,     // until unscaled time reaches `until`
  NextFrame,    // the next frame's routine pass
  EndOfFrame,   // after rendering of this frame
  FixedStep,    // after the next physics step
  Predicate,    // until a condition holds, checked once per frame
  Signal,       // until a RoutineSignal fires
  OtherRoutine  // until another routine has finished
};

namespace detail {
// Records the wait on the entry of the routine being suspended.
void SetWait(Routine::Handle h, WaitKind kind, double seconds);
void SetPredicateWait(Routine::Handle h, bool (*check)(void*), void* context);
void SetRoutineWait(Routine::Handle h, uint64_t routineId);
}  // namespace detail

struct TimeAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { detail::SetWait(h, kind, seconds); }
  void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time: stands still while the time scale is 0.
inline TimeAwaiter Wait(double seconds) { return {WaitKind::ScaledTime, seconds}; }
// Waits `seconds` of real time, whatever the time scale.
inline TimeAwaiter WaitRealtime(double seconds) { return {WaitKind::RealTime, seconds}; }
inline TimeAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
inline TimeAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }
inline TimeAwaiter NextFixedStep() { return {WaitKind::FixedStep, 0}; }

template <class Pred>
struct PredicateAwaiter {
  Pred pred;
  bool await_ready() { return pred(); }
  void await_suspend(Routine::Handle h) noexcept {
    detail::SetPredicateWait(h, [](void* self) { return static_cast<PredicateAwaiter*>(self)->pred(); }, this);
  }
  void await_resume() const noexcept {}
};

// Waits until `pred()` is true, checked once per frame after Update.
template <class Pred>
PredicateAwaiter<std::decay_t<Pred>> WaitUntil(Pred&& pred) {
  return {std::forward<Pred>(pred)};
}

}  // namespace engine
