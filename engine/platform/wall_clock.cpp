#include "engine/platform/wall_clock.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// Atomics so that a worker thread (an analytics writer, say) may ask for the time safely.
std::atomic<std::int64_t> g_offset{0};   // in clock ticks
std::atomic<bool> g_frozen{false};
std::atomic<std::int64_t> g_frozenAt{0};  // ticks since the epoch

constexpr double kMaxOffsetSeconds = 200.0 * 365.25 * 24 * 3600;

double TicksToSeconds(std::int64_t ticks) {
  return std::chrono::duration<double>(WallClock::duration(ticks)).count();
}

}  // namespace

WallClock::time_point WallClock::Now() {
  const time_point base = g_frozen.load() ? time_point(duration(g_frozenAt.load())) : clock::now();
  return base + duration(g_offset.load());
}

void WallClock::Advance(double seconds) {
  const double total = TicksToSeconds(g_offset.load()) + seconds;
  if (!std::isfinite(seconds) || std::fabs(total) > kMaxOffsetSeconds) {
    LogWarning("wall clock: refused to advance by " + std::to_string(seconds) + " s");
    return;
  }
  g_offset += std::chrono::duration_cast<duration>(std::chrono::duration<double>(seconds)).count();
}

void WallClock::SetOffset(duration offset) { g_offset = offset.count(); }

WallClock::duration WallClock::Offset() { return duration(g_offset.load()); }

void WallClock::Freeze(time_point moment) {
  g_frozenAt = moment.time_since_epoch().count();
  g_offset = 0;
  g_frozen = true;
}

bool WallClock::IsFrozen() { return g_frozen.load(); }

void WallClock::Reset() {
  g_offset = 0;
  g_frozen = false;
}

}  // namespace engine
