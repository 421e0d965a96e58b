#pragma once
// Ingredients that several clips share: whooshes, thumps, clicks, bubbles, blasts, bells.
#include <vector>

#include "rng.h"
#include "sound.h"

namespace sfxgen {

// Air moving past: noise through a band that sweeps from `lowHz` up to `highHz` and back to the
// middle, swelling and fading over `seconds`.
Sound Whoosh(int rate, double seconds, double lowHz, double highHz, Rng& rng);
// A soft body hitting something: a sine falling from `fromHz` to `toHz`, decaying with `tau`.
Sound Thump(int rate, double fromHz, double toHz, double tau);
// A very short tick of band-passed noise around `hz`.
Sound Click(int rate, double hz, double tau, Rng& rng);
// A water bubble: a sine whose pitch jumps up from `fromHz` to `toHz` while it dies away.
Sound Bloop(int rate, double fromHz, double toHz, double seconds);
// An explosion body: noise through a low-pass that closes from `brightHz` to `darkHz`,
// decaying with `tau`, with a falling sub thump under it.
Sound Blast(int rate, double seconds, double brightHz, double darkHz, double tau, Rng& rng);
// A struck bell (two-operator FM with a bright attack that mellows), ringing for `seconds`.
Sound Bell(int rate, double hz, double seconds, double brightness = 1.0);
// Notes played one after the other `step` seconds apart on `Bell`.
Sound BellArpeggio(int rate, const std::vector<double>& hz, double step, double ring, double brightness = 1.0);
// A hollow object (cup, block, ball) knocked: a click into a few short resonances at `hz` times
// the given ratios.
Sound Knock(int rate, double hz, const std::vector<double>& ratios, double tau, Rng& rng);

}  // namespace sfxgen
