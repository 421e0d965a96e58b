/*
 * Measures an interval as the difference of two unscaled time readings, with the present time as
 * the end while the watch runs.
 */
#include "engine/platform/stopwatch.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine {

void Stopwatch::Start() {
  startedAt_ = Time::unscaledTime();
  running_ = true;
}

void Stopwatch::Stop() {
  if (!running_) return;
  stoppedAt_ = Time::unscaledTime();
  running_ = false;
}

int64_t Stopwatch::ElapsedMilliseconds() const {
  const double end = running_ ? Time::unscaledTime() : stoppedAt_;
  // Covers a watch never started, whose readings are both 0.
  if (end <= startedAt_) return 0;
  return static_cast<int64_t>(std::floor((end - startedAt_) * 1000.0));
}

}  // namespace engine
