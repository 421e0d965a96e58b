/*
 * Advances a World by calling Frame with a chosen delta. Every run method goes through Step, so
 * framesRun_ counts each frame.
 */
#include "engine/core/runner.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
bool IsUsableDelta(float seconds) { return std::isfinite(seconds) && seconds >= 0; }
}  // namespace

// delta_ starts at the default so that SetDelta has a usable value to keep if it refuses the
// argument.
Runner::Runner(World& world, float deltaSeconds) : world_(world), delta_(kDefaultDelta) { SetDelta(deltaSeconds); }

void Runner::SetDelta(float deltaSeconds) {
  if (!IsUsableDelta(deltaSeconds)) {
    LogWarning("Runner: frame delta " + std::to_string(deltaSeconds) + " s is not a usable duration; keeping " +
               std::to_string(delta_) + " s");
    return;
  }
  delta_ = deltaSeconds;
}

void Runner::Step() {
  world_.Frame(delta_);
  ++framesRun_;
}

void Runner::Run(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Runner::RunFor(double seconds) {
  // Zero is an accepted delta, but time would stand still and the loop below would not end.
  if (delta_ <= 0) {
    LogWarning("Runner: cannot run for a span of time with a zero frame delta");
    return;
  }
  // The slack keeps a tiny rounding shortfall in the summed time from costing an extra frame.
  const double end = world_.time().unscaledTime + seconds - 1e-9;
  while (world_.time().unscaledTime < end) Step();
}

}  // namespace engine
