/*
 * Keeps tween records in a pool and advances them once a frame. Create takes a free slot and lists
 * it as running; AfterUpdate advances each listed tween, which waits out its delay, captures its
 * start values, then applies the eased value until its cycles are done. Ending a tween only clears
 * its serial, which makes its handles stale at once. The slot stays listed until ReleaseFinished
 * runs at the end of the pass, so callbacks may start and kill tweens while the list is being
 * walked.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Shortest cycle: keeps the cycle arithmetic finite for a tween made with no duration.
constexpr float kMinDuration = 1e-4f;

std::atomic<uint32_t> g_nextSerial{1};

// Serials are unique across worlds (and threads), so a handle never names a tween of another
// world. Zero means "no tween" and is skipped when the count wraps.
uint32_t NextSerial() {
  // Relaxed order is enough: callers need distinct numbers, not any ordering of other memory.
  uint32_t serial = g_nextSerial.fetch_add(1, std::memory_order_relaxed);
  while (serial == 0) serial = g_nextSerial.fetch_add(1, std::memory_order_relaxed);
  return serial;
}

// With Yoyo the even cycles run from start to end and the odd ones back.
bool PlaysForward(const TweenRecord& r, int64_t cycle) { return r.loopType == LoopType::Restart || cycle % 2 == 0; }

void FaceAlong(Transform& t, const glm::vec3& direction) {
  // A direction without length has no angle, so the target keeps the rotation it has.
  if (glm::length(direction) < 1e-6f) return;
  const float angle = std::atan2(direction.y, direction.x);
  t.SetRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
}

}  // namespace

TweenManager::TweenManager(World& world) : world_(world) {
  records_.reserve(64);
  running_.reserve(64);
  free_.reserve(64);
}

TweenManager& TweenManager::Of(World& world) {
  if (auto* manager = world.GetSystem<TweenManager>()) return *manager;
  return *world.AddSystem<TweenManager>(world);
}

TweenManager* TweenManager::Current() {
  World* world = World::Current();
  return world ? world->GetSystem<TweenManager>() : nullptr;
}

TweenHandle TweenManager::Create(TweenKind kind, Component* target, float seconds) {
  uint32_t slot = 0;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
  }
  // Taken after the pool may have grown, since emplace_back can move every record.
  TweenRecord& r = records_[slot];
  r.serial = NextSerial();
  r.kind = kind;
  r.target = target;
  r.colorTarget = nullptr;
  // A zero or negative duration becomes the minimum, so dividing by it is always possible.
  r.duration = std::max(seconds, kMinDuration);
  r.delayLeft = 0;
  r.ease = Ease::OutQuad;
  r.loops = 1;
  r.loopType = LoopType::Restart;
  r.ignoreTimeScale = false;
  r.started = false;
  r.cycleTime = 0;
  r.cyclesDone = 0;
  r.waypoints.clear();
  r.pathType = PathType::CatmullRom;
  r.pathClosed = false;
  r.samplesPerSegment = Path::kDefaultSamplesPerSegment;
  r.lookAhead = 0;
  running_.push_back(slot);
  return TweenHandle(slot, r.serial);
}

TweenRecord* TweenManager::Find(TweenHandle handle) {
  // The slot is checked as well as the serial, because a handle from another world may name a slot
  // this pool doesn't have.
  if (handle.serial() == 0 || handle.slot() >= records_.size()) return nullptr;
  TweenRecord& r = records_[handle.slot()];
  return r.serial == handle.serial() ? &r : nullptr;
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
  TweenRecord* r = Find(handle);
  if (!r) return;
  // With the target gone there is nothing to put at its end value, so the tween ends without its
  // callback.
  if (complete && r->target)
    Complete(handle.slot());
  else
    r->serial = 0;
}

int TweenManager::KillAll(const Object* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  const size_t count = running_.size();  // a completion callback may start more
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = running_[i];
    // Ended tweens stay listed until the next release, so they are passed over here and not
    // counted. The slot and record are read anew on each turn because a completion callback may
    // have grown both vectors.
    Component* on = records_[slot].active() ? records_[slot].target.get() : nullptr;
    if (!on || (on != target && on->gameObject() != target)) continue;
    Kill(TweenHandle(slot, records_[slot].serial), complete);
    ++killed;
  }
  return killed;
}

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(std::count_if(running_.begin(), running_.end(),
                                           [this](uint32_t slot) { return records_[slot].active(); }));
}

void TweenManager::AfterUpdate(float scaledDelta) {
  const float unscaledDelta = world_.time().unscaledDeltaTime;
  // Tweens made during the pass wait for the next frame.
  const size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = running_[i];
    // Checked at its turn, not beforehand: a callback earlier in the pass may have killed this
    // tween.
    if (records_[slot].active()) Advance(slot, records_[slot].ignoreTimeScale ? unscaledDelta : scaledDelta);
  }
  ReleaseFinished();
}

void TweenManager::Advance(uint32_t slot, float seconds) {
  TweenRecord& r = records_[slot];
  if (!r.target) {  // the target was destroyed: the tween goes with it
    r.serial = 0;
    return;
  }
  if (r.delayLeft > 0) {
    r.delayLeft -= seconds;
    if (r.delayLeft > 0) return;
    // Time left over after the delay goes into the first cycle: with 0.1 s to wait and a frame of
    // 0.125 s, the tween starts 0.025 s in.
    seconds = -r.delayLeft;
    r.delayLeft = 0;
  }
  if (!r.started) CaptureStart(r);
  r.cycleTime += seconds;
  if (r.cycleTime >= r.duration) {
    // A long frame may cover several cycles: 0.6 s at a duration of 0.25 s counts two and leaves
    // 0.1 s in the third. Keeping the remainder stops loops from drifting.
    const float cycles = std::floor(r.cycleTime / r.duration);
    r.cyclesDone += static_cast<int64_t>(cycles);
    // Rounding in the product could leave a tiny negative time, hence the floor at zero.
    r.cycleTime = std::max(0.f, r.cycleTime - cycles * r.duration);
  }
  if (r.loops >= 0 && r.cyclesDone >= r.loops) {
    Complete(slot);
    return;
  }
  const bool forward = PlaysForward(r, r.cyclesDone);
  const float t = r.cycleTime / r.duration;
  // On the way back the ease is read at 1 - t, so the target retraces the same curve in reverse.
  Apply(r, Evaluate(r.ease, forward ? t : 1 - t), forward);
}

void TweenManager::CaptureStart(TweenRecord& r) {
  r.started = true;
  Transform* t = r.target->transform();
  switch (r.kind) {
    case TweenKind::Scale: r.from = t->localScale(); break;
    case TweenKind::Move: r.from = t->position(); break;
    case TweenKind::LocalMoveAxis: r.from = t->localPosition(); break;
    case TweenKind::Color: r.fromColor = r.colorTarget->color(); break;
    case TweenKind::Fade:
      r.fromColor = r.colorTarget->color();
      // A fade is given only an alpha. Its end colour takes the rest from the tint as it is now,
      // after which it is applied just like a colour tween.
      r.toColor = r.fromColor.WithAlpha(r.toColor.a);
      break;
    case TweenKind::Path:
      r.pathPoints.clear();
      r.pathPoints.push_back(t->position());
      r.pathPoints.insert(r.pathPoints.end(), r.waypoints.begin(), r.waypoints.end());
      r.path.Build(r.pathType, r.pathPoints, r.pathClosed, r.samplesPerSegment);
      break;
  }
}

void TweenManager::Apply(TweenRecord& r, float eased, bool forward) {
  Transform* t = r.target->transform();
  switch (r.kind) {
    case TweenKind::Scale: t->SetLocalScale(r.from + (r.to - r.from) * eased); break;
    case TweenKind::Move: t->SetPosition(r.from + (r.to - r.from) * eased); break;
    case TweenKind::LocalMoveAxis: {
      // Read afresh every frame, so that tweens on the other axes keep what they have written.
      glm::vec3 p = t->localPosition();
      p[r.axis] = r.from[r.axis] + (r.to[r.axis] - r.from[r.axis]) * eased;
      t->SetLocalPosition(p);
      break;
    }
    case TweenKind::Color:
    case TweenKind::Fade: r.colorTarget->SetColor(Color::Lerp(r.fromColor, r.toColor, eased)); break;
    case TweenKind::Path:
      t->SetPosition(r.path.PointAt(eased));
      // On a backward cycle the look-ahead is negated, so the target faces the way it is really
      // moving.
      if (r.lookAhead > 0) FaceAlong(*t, r.path.DirectionAt(eased, forward ? r.lookAhead : -r.lookAhead));
      break;
  }
}

void TweenManager::Complete(uint32_t slot) {
  TweenRecord& r = records_[slot];
  if (!r.started) CaptureStart(r);
  // Endless loops completed by a kill stop at the end value.
  const int64_t lastCycle = r.loops > 0 ? r.loops - 1 : 0;
  // The last cycle decides the resting place: two Yoyo cycles end on cycle 1, which runs backward,
  // so the target comes to rest at its start value.
  const bool forward = PlaysForward(r, lastCycle);
  Apply(r, forward ? 1.f : 0.f, forward);
  // Cleared before the callback runs, so that the callback sees this tween as over and killing it
  // again does nothing.
  r.serial = 0;
  // The callback may make tweens and so move the records: take it out first.
  std::function<void()> callback = std::move(r.onComplete);
  r.onComplete = nullptr;
  if (callback) callback();
}

void TweenManager::ReleaseFinished() {
  // Slots are freed only here, as they leave the running list. If one were reused while still
  // listed, it would be listed twice and its new tween advanced twice a frame.
  std::erase_if(running_, [this](uint32_t slot) {
    TweenRecord& r = records_[slot];
    if (r.active()) return false;
    r.target = nullptr;
    r.colorTarget = nullptr;
    // Drops the callback of a killed tween, and whatever it captured, so that the slot's next user
    // does not inherit it.
    r.onComplete = nullptr;
    free_.push_back(slot);
    return true;
  });
}

}  // namespace engine
