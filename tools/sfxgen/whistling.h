#pragma once
// Whistling through the lips or a slide whistle: a nearly pure tone with breath around it.
#include "curve.h"
#include "rng.h"
#include "sound.h"

namespace sfxgen {

Sound Whistling(int rate, double seconds, const Curve& pitch, const Curve& amp, Rng& rng);

}  // namespace sfxgen
