/*
 * Derives the game's calendar time from a base, either the system clock or a frozen moment, plus
 * an offset. Advance adds to the offset and SetOffset replaces it, whether or not the clock is
 * frozen.
 */
#include "engine/platform/wall_clock.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world_local.h"

namespace engine {
namespace {

// Each world moves its own clock (a replay freezes it, a test advances it).
struct ClockState {
  std::int64_t offset = 0;  // in clock ticks
  bool frozen = false;
  std::int64_t frozenAt = 0;  // ticks since the epoch
};
WorldLocal<ClockState> g_clock;

// About 6.3e9 seconds. Where a clock tick is a nanosecond that is 6.3e18 ticks, which still fits a
// signed 64-bit count.
constexpr double kMaxOffsetSeconds = 200.0 * 365.25 * 24 * 3600;

double TicksToSeconds(std::int64_t ticks) {
  return std::chrono::duration<double>(WallClock::duration(ticks)).count();
}

}  // namespace

WallClock::time_point WallClock::Now() {
  const ClockState& state = *g_clock;
  const time_point base = state.frozen ? time_point(duration(state.frozenAt)) : clock::now();
  return base + duration(state.offset);
}

void WallClock::Advance(double seconds) {
  // The limit applies to the sum, so many small advances can't creep past it. A NaN would pass the
  // comparison with the limit, hence the separate isfinite test.
  const double total = TicksToSeconds(g_clock->offset) + seconds;
  if (!std::isfinite(seconds) || std::fabs(total) > kMaxOffsetSeconds) {
    LogWarning("wall clock: refused to advance by " + std::to_string(seconds) + " s");
    return;
  }
  g_clock->offset += std::chrono::duration_cast<duration>(std::chrono::duration<double>(seconds)).count();
}

void WallClock::SetOffset(duration offset) { g_clock->offset = offset.count(); }

WallClock::duration WallClock::Offset() { return duration(g_clock->offset); }

// Replaces the whole state, so an earlier offset can't shift the frozen moment.
void WallClock::Freeze(time_point moment) { *g_clock = {0, true, moment.time_since_epoch().count()}; }

bool WallClock::IsFrozen() { return g_clock->frozen; }

void WallClock::Reset() { *g_clock = {}; }

}  // namespace engine
