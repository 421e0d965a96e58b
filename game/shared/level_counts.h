#pragma once
// How many levels each level list has: read by the catalogue when it builds the lists and by
// the menus when they count chapters and progress.
#include <array>

#include "game/shared/modes.h"

namespace game::level_counts {

// Level count of each level list, by GameModeNew (the entries past the fourth are unused).
inline constexpr std::array<int, 9> kTotalLevelList{180, 20, 27, 1, 32, 32, 32, 32, 32};
// The lists the catalogue builds: Normal, BottleGlass and TimeLimit. The single Endless level
// belongs to none; the hardest-puzzle challenge loads it by index.
inline constexpr int kListCount = 3;

constexpr int Of(int mode) { return kTotalLevelList[static_cast<size_t>(mode)]; }
constexpr int Of(GameModeNew mode) { return Of(static_cast<int>(mode)); }

}  // namespace game::level_counts
