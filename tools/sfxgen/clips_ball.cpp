/*
 * Renders the ball and balloon effects by mixing short layers at small offsets. Clips with noise
 * start an Rng from a fixed seed and pass it through their layers in turn, so adding or reordering
 * a noisy layer changes the ones after it. The two bursts share one recipe and differ in seed, pop
 * pitch, length, brightness and decay.
 */
#include <cmath>
#include <numbers>

#include "blocks.h"
#include "clips.h"
#include "filter.h"
#include "noise.h"
#include "oscillator.h"

namespace sfxgen {

Sound ThrowWhoosh(int rate) {
  Rng rng(101);
  Sound out = Whoosh(rate, 0.4, 300.0, 1600.0, rng);
  MixAt(out, Whoosh(rate, 0.3, 900.0, 3200.0, rng), 0.05, 0.35);
  return out;
}

Sound BallBounce(int rate, int variant) {
  Rng rng(110 + variant);
  // Any variant other than 0 gets the higher pitch.
  const double hz = variant == 0 ? 170.0 : 215.0;
  // The body: a quick downward "bump"...
  Sound out = Thump(rate, 1.7 * hz, hz, 0.05);
  // ...and the rubber wobbling after it.
  const Curve wobble = [hz](double t) { return 2.1 * hz * (1.0 + 0.06 * std::sin(2.0 * std::numbers::pi * 28.0 * t)); };
  MixAt(out, Oscillate(rate, 0.25, Wave::Triangle, wobble, Decay(0.004, 0.045)), 0.0, 0.35);
  MixAt(out, Click(rate, 1500.0, 0.0012, rng), 0.0, 0.35);
  // Comes after the mixing so that it dulls the click and the wobble along with the body.
  Lowpass(out, Constant(3500.0));
  return out;
}

Sound BallHit(int rate) {
  Rng rng(120);
  Sound out = Thump(rate, 280.0, 150.0, 0.035);
  MixAt(out, Knock(rate, 520.0, {1.0, 2.3}, 0.03, rng), 0.0, 0.45);
  return out;
}

Sound BallClack(int rate) {
  Rng rng(121);
  Sound out = Knock(rate, 1850.0, {1.0, 1.62, 2.7}, 0.022, rng);
  MixAt(out, Thump(rate, 500.0, 300.0, 0.015), 0.0, 0.3);
  return out;
}

Sound BalloonSqueak(int rate) {
  // A rubbery bump followed by the squeak of stretched rubber.
  Sound out = Thump(rate, 150.0, 95.0, 0.06);
  const Curve squeak = [](double t) {
    return Breakpoints({{0.0, 700.0}, {0.08, 1150.0}, {0.25, 820.0}})(t) * (1.0 + 0.035 * std::sin(2.0 * std::numbers::pi * 24.0 * t));
  };
  Sound rubber = Oscillate(rate, 0.3, Wave::Saw, squeak, Product(Decay(0.015, 0.08), Constant(0.5)));
  // Uses the same curve as the pitch, so the band stays centred on the fundamental as it slides
  // and wobbles.
  Bandpass(rubber, squeak, 2.0);
  MixAt(out, rubber, 0.02, 1.0);
  return out;
}

namespace {

// A burst: a sharp pop, an explosion body and a scatter of debris.
Sound Burst(int rate, double popHz, double seconds, double brightHz, double tau, Rng& rng) {
  Sound out = Click(rate, popHz, 0.004, rng);
  MixAt(out, ShapedNoise(rate, 0.03, Biquad::Type::Highpass, Constant(2000.0), 0.7, Decay(0.0005, 0.006), rng), 0.0, 0.8);
  MixAt(out, Blast(rate, seconds, brightHz, 250.0, tau, rng), 0.004, 0.8);
  // The crackle thins from 80 to nothing at 0.7 of the length, 0.56 s for a burst of 0.8 s; the
  // max stops it going negative after that.
  MixAt(out, Crackle(rate, seconds, [seconds](double t) { return 80.0 * std::max(0.0, 1.0 - t / (0.7 * seconds)); }, 1500.0, rng),
        0.02, 0.5);
  return out;
}

}  // namespace

Sound BallBurst(int rate) {
  Rng rng(130);
  return Burst(rate, 1200.0, 0.8, 5000.0, 0.12, rng);
}

Sound SmallBallBurst(int rate) {
  Rng rng(131);
  return Burst(rate, 2200.0, 0.45, 7000.0, 0.06, rng);
}

}  // namespace sfxgen
