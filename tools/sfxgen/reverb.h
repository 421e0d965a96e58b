#pragma once
// A small room: a Schroeder reverb (parallel combs into series all-passes), mixed in.
#include "sound.h"

namespace sfxgen {

// Adds a reverberant copy of the clip at level `wet`; `roomSize` scales the delay lengths
// (1 is a small room) and `feedback` (below 1) sets how long the tail rings. The clip grows by
// the tail's length.
void AddReverb(Sound& sound, double wet, double roomSize = 1.0, double feedback = 0.78);

// A loop must join its own start: runs `effect` over several copies of the loop end to end and
// keeps the last copy, whose beginning has been fed by the end of the copy before it, and
// truncates any growth back to one period.
template <typename Effect>
void ProcessCircular(Sound& loop, Effect&& effect, int warmUpCopies = 2) {
  const std::size_t n = loop.samples.size();
  Sound copies = Repeat(loop, warmUpCopies + 1);
  effect(copies);
  loop.samples.assign(copies.samples.begin() + static_cast<std::ptrdiff_t>(warmUpCopies * n),
                      copies.samples.begin() + static_cast<std::ptrdiff_t>((warmUpCopies + 1) * n));
}

}  // namespace sfxgen
