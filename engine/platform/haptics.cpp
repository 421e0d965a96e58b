/*
 * Holds one process-wide callback in a function-local static; Rumble forwards positive durations
 * to it and SetRumbler swaps it for another.
 */
#include "engine/platform/haptics.h"

#include <utility>

namespace engine {

namespace {
Haptics::Rumbler& Current() {
  static Haptics::Rumbler rumbler;
  return rumbler;
}
}  // namespace

bool Haptics::Rumble(int milliseconds) {
  if (milliseconds <= 0 || !Current()) return false;
  return Current()(milliseconds);
}

Haptics::Rumbler Haptics::SetRumbler(Rumbler rumbler) { return std::exchange(Current(), std::move(rumbler)); }

}  // namespace engine
