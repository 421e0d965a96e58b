/*
 * Forwards every setting to the tween's record, which is looked up again on each call by slot and
 * serial. When the tween is over, or belongs to a world that isn't current, the lookup gives null
 * and the call changes nothing. Setters return the handle itself, so a chain works even on an
 * empty one.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_record.h"

namespace engine {

// Don't keep the result: making another tween can move the records.
TweenRecord* TweenHandle::Record() const {
  TweenManager* manager = TweenManager::Current();
  return manager ? manager->Find(*this) : nullptr;
}

bool TweenHandle::IsActive() const { return Record() != nullptr; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenRecord* r = Record()) r->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetEase(std::string_view easeName) {
  if (const auto ease = EaseFromName(easeName)) return SetEase(*ease);
  LogWarning("tween: unknown ease '" + std::string(easeName) + "'; keeping the current one");
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (TweenRecord* r = Record()) {
    // Any negative count means endless and is stored as -1; zero becomes one cycle.
    r->loops = loops < 0 ? -1 : std::max(loops, 1);
    r->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Ignored once the start values are captured, as a delay then would halt a tween midway.
  if (TweenRecord* r = Record(); r && !r->started) r->delayLeft = seconds > 0 ? seconds : 0;
  return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
  if (TweenRecord* r = Record()) r->ignoreTimeScale = ignore;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (TweenRecord* r = Record()) r->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::SetClosed(bool closed) {
  if (TweenRecord* r = Record()) r->pathClosed = closed;
  return *this;
}

TweenHandle& TweenHandle::SetSamplesPerSegment(int samples) {
  // At least one sample per segment, so a path can be built from any setting.
  if (TweenRecord* r = Record()) r->samplesPerSegment = samples > 0 ? samples : 1;
  return *this;
}

TweenHandle& TweenHandle::SetLookAhead(float fraction) {
  if (TweenRecord* r = Record()) r->lookAhead = fraction > 0 ? fraction : 0;
  return *this;
}

void TweenHandle::Kill(bool complete) const {
  if (TweenManager* manager = TweenManager::Current()) manager->Kill(*this, complete);
}

}  // namespace engine
