/*
 * Keeps one record per started routine and resumes it when its recorded wait is met. A routine
 * that suspends writes its wait into the record through the awaiters; a later pass tests that wait
 * and continues the innermost coroutine. Finished or stopped routines lose their coroutine frame
 * first and their record only after the outermost pass. The clock has to be set before the passes
 * of a frame, because time and frame waits compare against it. Delayed calls live in a separate
 * list with its own run step.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <atomic>


namespace engine {
namespace {
std::atomic<RoutineScheduler* (*)()> g_lookup{nullptr};

RoutineRecord& RecordOf(Routine::Handle h) { return *h.promise().record; }

// Stamps the frame and pass in which the wait began, which `Ready` uses to keep a routine from
// resuming twice in one pass. Callers fill in the fields specific to the kind.
void BeginWait(RoutineRecord& r, WaitKind kind) {
  r.wait = kind;
  r.setFrame = r.scheduler->frame();
  r.setPass = r.scheduler->pass();
}
}  // namespace

// ---- awaiter plumbing ----

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  RoutineRecord* record = parent.promise().record;
  // The nested routine shares its parent's record, so its waits land there. Returning its handle
  // starts it at once, within the same `Resume`.
  handle_.promise().record = record;
  handle_.promise().continuation = parent;
  record->leaf = handle_;
  return handle_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& p = finished.promise();
  // A nested routine hands control straight back to its parent. A root only marks the record, and
  // `Resume` destroys the frame once control has returned there.
  if (p.continuation) {
    p.record->leaf = p.continuation;
    return p.continuation;
  }
  p.record->finished = true;
  return std::noop_coroutine();
}

void RoutineSignal::Awaiter::await_suspend(Routine::Handle h) const noexcept {
  RoutineRecord& r = RecordOf(h);
  BeginWait(r, WaitKind::Signal);
  r.signal = state;
  // Only firings after this point count: with 3 seen, the next Fire() makes it 4 and the wait is
  // over. The shared state outlives the signal object if need be.
  r.signalSeen = state->fired;
}

bool RoutineHandle::IsRunning() const {
  RoutineScheduler* s = RoutineScheduler::Current();
  // An empty handle, or no current scheduler, reads as not running, so awaiting it does not
  // suspend.
  return id_ != 0 && s && s->IsRunning(id_);
}

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds) {
  RoutineRecord& r = RecordOf(h);
  BeginWait(r, kind);
  // Stored as an absolute time: a wait of 0.5 begun at 10 ends at 10.5.
  if (kind == WaitKind::ScaledTime) r.until = r.scheduler->scaledTime() + seconds;
  if (kind == WaitKind::RealTime) r.until = r.scheduler->realTime() + seconds;
}

void SetPredicateWait(Routine::Handle h, bool (*check)(void*), void* context) {
  RoutineRecord& r = RecordOf(h);
  BeginWait(r, WaitKind::Predicate);
  r.check = check;
  r.checkContext = context;
}

void SetRoutineWait(Routine::Handle h, uint64_t routineId) {
  RoutineRecord& r = RecordOf(h);
  BeginWait(r, WaitKind::OtherRoutine);
  r.awaitedRoutine = routineId;
}
}  // namespace detail

// ---- scheduler ----

RoutineScheduler::RoutineScheduler() { records_.reserve(256); }

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : records_)
    if (r->root) r->root.destroy();
}

RoutineScheduler* RoutineScheduler::Current() {
  RoutineScheduler* (*lookup)() = g_lookup.load(std::memory_order_relaxed);
  return lookup ? lookup() : nullptr;
}
void RoutineScheduler::SetCurrentLookup(RoutineScheduler* (*lookup)()) { g_lookup.store(lookup, std::memory_order_relaxed); }

void RoutineScheduler::SetClock(double scaledTime, double realTime, uint64_t frame) {
  scaledTime_ = scaledTime;
  realTime_ = realTime;
  frame_ = frame;
}

RoutineHandle RoutineScheduler::Start(RoutineOwner* owner, std::string_view name, Routine routine) {
  // An invalid routine yields the empty handle, id 0.
  if (!routine.valid()) return {};
  auto record = std::make_unique<RoutineRecord>();
  record->id = nextId_++;
  record->scheduler = this;
  record->owner = owner;
  record->name = name;
  record->root = routine.Release();
  record->root.promise().record = record.get();
  record->leaf = record->root;
  RoutineRecord& r = *record;
  // Listed before its first step, so code in that step can already find the routine or stop it.
  // The reference `r` survives growth of the list because the record is on the heap.
  records_.push_back(std::move(record));
  const uint64_t id = r.id;
  Resume(r);  // the first step runs inside the call
  return RoutineHandle(id);
}

void RoutineScheduler::Resume(RoutineRecord& r) {
  // The old wait is cleared before resuming, since the routine records its next one during the
  // call.
  r.wait = WaitKind::None;
  r.signal.reset();
  r.running = true;
  r.leaf.resume();
  r.running = false;
  if (r.finished || r.stopRequested) Retire(r);
}

void RoutineScheduler::Retire(RoutineRecord& r) {
  r.finished = true;
  if (r.running) {  // stopped from inside itself: its frame is torn down once it suspends
    r.stopRequested = true;
    return;
  }
  if (r.root) {
    // The handle is cleared first, so destructors that lead back here find no frame to destroy
    // twice.
    Routine::Handle root = std::exchange(r.root, {});
    root.destroy();
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& r : records_)
    if (r->id == handle.id() && !r->finished) Retire(*r);
}

void RoutineScheduler::StopByName(RoutineOwner* owner, std::string_view name) {
  // Indexed because tearing down a frame runs destructors, which may start routines and grow the
  // list.
  for (size_t i = 0; i < records_.size(); ++i) {
    RoutineRecord& r = *records_[i];
    if (r.owner == owner && !r.finished && r.name == name) Retire(r);
  }
}

void RoutineScheduler::StopAll(RoutineOwner* owner) {
  for (size_t i = 0; i < records_.size(); ++i) {
    RoutineRecord& r = *records_[i];
    if (r.owner == owner && !r.finished) Retire(r);
  }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
  for (const auto& r : records_)
    if (r->id == id) return !r->finished;
  // Ids are never reused, so an id whose record has been removed reads as finished.
  return false;
}

size_t RoutineScheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->finished; }));
}

bool RoutineScheduler::Ready(const RoutineRecord& r, WaitKind phase) const {
  // A wait begun in this pass has to sit out the rest of it.
  if (r.finished || r.running || r.setPass >= pass_) return false;
  switch (r.wait) {
    case WaitKind::ScaledTime:
      // The frame test makes even a wait of 0 seconds last until the next frame.
      return phase == WaitKind::NextFrame && r.setFrame < frame_ && scaledTime_ >= r.until;
    case WaitKind::RealTime:
      return phase == WaitKind::NextFrame && r.setFrame < frame_ && realTime_ >= r.until;
    case WaitKind::NextFrame:
      return phase == WaitKind::NextFrame && r.setFrame < frame_;
    case WaitKind::Predicate:
      // The predicate comes last, so it is called only when phase and frame already fit.
      return phase == WaitKind::NextFrame && r.setFrame < frame_ && r.check(r.checkContext);
    case WaitKind::Signal:
      return phase == WaitKind::NextFrame && r.signal->fired != r.signalSeen;
    case WaitKind::OtherRoutine:
      // Entries are visited in start order, so a waiter listed ahead of the routine it awaits sees
      // the end one after-update pass later.
      return phase == WaitKind::NextFrame && !IsRunning(r.awaitedRoutine);
    case WaitKind::EndOfFrame:
      return phase == WaitKind::EndOfFrame;
    case WaitKind::FixedStep:
      return phase == WaitKind::FixedStep;
    case WaitKind::None:
      return false;
  }
  return false;
}

void RoutineScheduler::RunPass(WaitKind phase) {
  ++pass_;
  // Passes can nest. Removing records inside an inner pass would shift the entries the outer loop
  // is indexing, so only the outermost one compacts.
  ++passDepth_;
  // Entries started during the pass ran their first step already; they wait for a later pass.
  const size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineRecord& r = *records_[i];
    if (Ready(r, phase)) Resume(r);
  }
  --passDepth_;
  if (passDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(records_, [](const std::unique_ptr<RoutineRecord>& r) { return r->finished && !r->running && !r->root; });
}

void RoutineScheduler::ResumeAfterUpdate() { RunPass(WaitKind::NextFrame); }
void RoutineScheduler::ResumeAfterFixedStep() { RunPass(WaitKind::FixedStep); }
void RoutineScheduler::ResumeEndOfFrame() { RunPass(WaitKind::EndOfFrame); }

void RoutineScheduler::Invoke(RoutineOwner* owner, std::string_view method, double delay, double repeatRate) {
  invokes_.push_back({owner, std::string(method), scaledTime_ + std::max(0.0, delay), repeatRate});
}

void RoutineScheduler::CancelInvoke(RoutineOwner* owner) {
  // Only marked here, because the call may come from inside `RunInvokes`, which removes marked
  // entries when its loop is done.
  for (auto& inv : invokes_)
    if (inv.owner == owner) inv.cancelled = true;
}

void RoutineScheduler::CancelInvoke(RoutineOwner* owner, std::string_view method) {
  for (auto& inv : invokes_)
    if (inv.owner == owner && inv.method == method) inv.cancelled = true;
}

bool RoutineScheduler::IsInvoking(RoutineOwner* owner, std::string_view method) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& inv) {
    return !inv.cancelled && inv.owner == owner && inv.method == method;
  });
}

void RoutineScheduler::RunInvokes() {
  // Calls added during the loop lie beyond `count` and wait for the next run.
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    if (invokes_[i].cancelled || invokes_[i].due > scaledTime_) continue;
    RoutineOwner* owner = invokes_[i].owner;
    // Copy the name (into a buffer that keeps its storage): the call may add invokes and move the list.
    callName_.assign(invokes_[i].method);
    const std::string& method = callName_;
    // The entry is updated before the call, so the owner can cancel or query it from inside.
    // Repeats advance from the due time: due 1.0 with rate 0.5, run at 1.2, is next due at 1.5.
    // The minimum step keeps a rate of 0 moving forward.
    if (invokes_[i].repeatRate < 0)
      invokes_[i].cancelled = true;
    else
      invokes_[i].due += std::max(invokes_[i].repeatRate, 1e-3);
    owner->RunInvoked(method);
  }
  std::erase_if(invokes_, [](const PendingInvoke& inv) { return inv.cancelled; });
}

}  // namespace engine
