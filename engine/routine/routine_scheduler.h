#pragma once
// Runs the routines and delayed calls of one world. Entries resume in the order they were
// started, in the pass of the frame their wait belongs to.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/awaitables.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"
#include "engine/routine/routine_owner.h"
#include "engine/routine/routine_signal.h"

namespace engine {

class RoutineScheduler;

struct RoutineRecord {
  uint64_t id = 0;
  RoutineScheduler* scheduler = nullptr;
  RoutineOwner* owner = nullptr;
  std::string name;
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost nested routine, where execution continues

  WaitKind wait = WaitKind::None;
  double until = 0;
  uint64_t setFrame = 0;  // frame in which the wait began
  uint64_t setPass = 0;   // scheduler pass counter when the wait began
  bool (*check)(void*) = nullptr;
  void* checkContext = nullptr;
  std::shared_ptr<SignalState> signal;
  uint64_t signalSeen = 0;
  uint64_t awaitedRoutine = 0;

  bool running = false;
  bool finished = false;
  bool stopRequested = false;
};

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // The clock the waits are measured against; the world sets it at the start of every frame.
  void SetClock(double scaledTime, double realTime, uint64_t frame);
  double scaledTime() const { return scaledTime_; }
  double realTime() const { return realTime_; }
  uint64_t frame() const { return frame_; }

  RoutineHandle Start(RoutineOwner* owner, std::string_view name, Routine routine);
  void Stop(RoutineHandle handle);
  void StopByName(RoutineOwner* owner, std::string_view name);
  void StopAll(RoutineOwner* owner);
  bool IsRunning(uint64_t id) const;
  size_t RunningCount() const;

  // Passes of the frame.
  void ResumeAfterUpdate();
  void ResumeAfterFixedStep();
  void ResumeEndOfFrame();

  // Delayed and repeated calls of a behaviour's method by name, in scaled time.
  void Invoke(RoutineOwner* owner, std::string_view method, double delay, double repeatRate);
  void CancelInvoke(RoutineOwner* owner);
  void CancelInvoke(RoutineOwner* owner, std::string_view method);
  bool IsInvoking(RoutineOwner* owner, std::string_view method) const;
  void RunInvokes();

  // The scheduler of the calling thread's current world, as `lookup` (set by the world) finds it.
  static RoutineScheduler* Current();
  static void SetCurrentLookup(RoutineScheduler* (*lookup)());

  uint64_t pass() const { return pass_; }

 private:
  struct PendingInvoke {
    RoutineOwner* owner;
    std::string method;
    double due;
    double repeatRate;  // < 0: once
    bool cancelled = false;
  };

  void Resume(RoutineRecord& record);
  void Retire(RoutineRecord& record);
  bool Ready(const RoutineRecord& record, WaitKind phase) const;
  void RunPass(WaitKind phase);
  void Compact();

  std::vector<std::unique_ptr<RoutineRecord>> records_;
  std::vector<PendingInvoke> invokes_;
  std::string callName_;  // the method being invoked
  uint64_t nextId_ = 1;
  uint64_t pass_ = 0;
  double scaledTime_ = 0;
  double realTime_ = 0;
  uint64_t frame_ = 0;
  int passDepth_ = 0;
};

}  // namespace engine
