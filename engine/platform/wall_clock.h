#pragma once
// The game's idea of "now" for everything measured in calendar time (premium chapter waits,
// advert schedules, stored date-times). Tests and replays move it; the system clock itself is
// never changed. Frame timing does not use it.
#include <chrono>

namespace engine {

class WallClock {
 public:
  using clock = std::chrono::system_clock;
  using time_point = clock::time_point;
  using duration = clock::duration;

  // The system time plus the current offset, or the frozen moment plus the offset.
  static time_point Now();

  // Moves "now" forward (or back, with a negative value). Non-finite or absurd amounts
  // (beyond 200 years in total) are refused with a warning and leave the clock as it was.
  static void Advance(double seconds);

  static void SetOffset(duration offset);
  static duration Offset();

  // Stops the clock at `moment` (clearing the offset): Now() returns it, plus later advances,
  // until Reset. Replays use this so that a run reads the same times however fast it plays.
  static void Freeze(time_point moment);
  static bool IsFrozen();

  // Back to the plain system time: no offset, not frozen.
  static void Reset();
};

}  // namespace engine
