#pragma once
// Names one started routine: tells whether it still runs, and can be awaited by another routine.
#include <cstdint>

#include "engine/routine/awaitables.h"

namespace engine {

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  bool IsRunning() const;
  explicit operator bool() const { return id_ != 0; }

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Handle h) const noexcept { detail::SetRoutineWait(h, id_); }
  void await_resume() const noexcept {}

 private:
  uint64_t id_ = 0;
};

}  // namespace engine
