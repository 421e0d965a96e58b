#pragma once
// Which timed events a clip crossed while its time moved from `from` to `to` (seconds since the
// clip started, growing past its length when it loops): those in (from, to], and one exactly at
// `from` too when the clip has just started. Shared by animator clips and skeleton animations.
#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

// Loops a clip may run through in one step before the rest of a long frame is skipped.
inline constexpr int kMaxEventLoopsPerStep = 8;

// Calls `fire(event)` in time order for every crossed event (each has a `time`, sorted) until it
// returns false.
template <class Event, class Fire>
void ForEachCrossedEvent(std::span<const Event> events, float length, bool loop, float from, float to, bool justStarted,
                         Fire&& fire) {
  if (events.empty()) return;
  const bool loops = loop && length > 0;
  if (!loops) {
    from = std::min(from, length);
    to = std::min(to, length);
  }
  const int firstLoop = loops ? int(std::floor(from / length)) : 0;
  const int lastLoop = loops ? std::min(int(std::floor(to / length)), firstLoop + kMaxEventLoopsPerStep) : 0;
  for (int cycle = firstLoop; cycle <= lastLoop; ++cycle) {
    for (const Event& event : events) {
      const float at = event.time + (loops ? float(cycle) * length : 0.f);
      if (at > to || at < from || (at == from && !justStarted)) continue;
      if (!fire(event)) return;
    }
  }
}

}  // namespace engine
