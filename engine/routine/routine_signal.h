#pragma once
// A signal that routines can wait for (a skeleton's named event, say). Fire() wakes every
// routine waiting at that moment; they resume in the scheduler's next pass.
#include <coroutine>
#include <cstdint>
#include <memory>

#include "engine/routine/routine.h"

namespace engine {

struct SignalState {
  uint64_t fired = 0;
};

class RoutineSignal {
 public:
  RoutineSignal() : state_(std::make_shared<SignalState>()) {}
  void Fire() { ++state_->fired; }
  const std::shared_ptr<SignalState>& state() const { return state_; }

  struct Awaiter {
    std::shared_ptr<SignalState> state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<SignalState> state_;
};

}  // namespace engine
