#pragma once
// Names one tween and sets it up, fluently:
//   Tween::Scale(t, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
// A handle outlives its tween safely: once the tween is over, setters do nothing and
// IsActive() is false. Settings take effect from the tween's next update; path settings must be
// made before the tween starts (in the frame it is made).
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

struct TweenRecord;

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(uint32_t slot, uint32_t serial) : slot_(slot), serial_(serial) {}

  bool IsActive() const;
  uint32_t slot() const { return slot_; }
  uint32_t serial() const { return serial_; }

  TweenHandle& SetEase(Ease ease);
  // An unknown name is reported and leaves the ease as it was.
  TweenHandle& SetEase(std::string_view easeName);
  // Cycles to play (-1: for ever). With Yoyo, 2 goes there and back.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Seconds before the first cycle; start values are read when it ends.
  TweenHandle& SetDelay(float seconds);
  // Runs on real time, whatever the time scale (menus while the game is paused).
  TweenHandle& SetIgnoreTimeScale(bool ignore = true);
  // Called once, when the last cycle ends (never for endless loops unless completed by a kill).
  TweenHandle& OnComplete(std::function<void()> callback);

  // Path tweens only.
  TweenHandle& SetClosed(bool closed = true);
  TweenHandle& SetSamplesPerSegment(int samples);
  // Turns the target about z so its right side faces `fraction` of the path ahead.
  TweenHandle& SetLookAhead(float fraction);

  // Stops the tween where it is, or (complete) jumps to its end value and calls OnComplete.
  void Kill(bool complete = false) const;

 private:
  TweenRecord* Record() const;
  uint32_t slot_ = 0;
  uint32_t serial_ = 0;
};

}  // namespace engine
