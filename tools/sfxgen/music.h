#pragma once
// The two music loops. Both are whole numbers of bars and join their own start seamlessly.
#include "sound.h"

namespace sfxgen {

// Cheerful background loop: C major, 120 BPM, 16 bars (32 s).
Sound BackgroundMusic(int rate);
// Dance loop for the dancing stickman: A minor, 128 BPM, 8 bars (15 s), four on the floor.
Sound DanceMusic(int rate);

}  // namespace sfxgen
