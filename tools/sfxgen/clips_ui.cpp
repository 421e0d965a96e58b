/*
 * Makes the interface sounds from clicks, bells, sweeps and simple oscillators, mixed on a shared
 * timeline in seconds. The first layer is often scaled down before the others are added, so each
 * later MixAt level is independent of that scaling. Reverb, where used, comes last and covers
 * every layer.
 */
#include <algorithm>
#include <cmath>

#include "blocks.h"
#include "clips.h"
#include "filter.h"
#include "note_line.h"
#include "oscillator.h"
#include "reverb.h"

namespace sfxgen {

Sound ButtonClick(int rate) {
  Rng rng(401);
  Sound out = Click(rate, 2500.0, 0.0012, rng);
  MixAt(out, Thump(rate, 1400.0, 900.0, 0.012), 0.0, 0.6);
  return out;
}

Sound CoinPing(int rate) {
  // Two quick notes a fourth apart (B5, E6) on a bright square wave, plus a little sparkle.
  const double b5 = MidiToHz(83), e6 = MidiToHz(88);
  const Curve pitch = [=](double t) { return t < 0.075 ? b5 : e6; };
  // Both notes share one envelope: a 2 ms rise, full level until the pitch switches at 0.075 s,
  // then a decay to about 37% by 0.215 s.
  const Curve amp = [](double t) { return std::min(1.0, t / 0.002) * (t < 0.075 ? 1.0 : std::exp(-(t - 0.075) / 0.14)); };
  Sound out = Oscillate(rate, 0.7, Wave::Square, pitch, amp);
  Lowpass(out, Constant(7000.0));
  Scale(out, 0.6);
  // An octave above the second note and starting with it.
  MixAt(out, Bell(rate, 2.0 * e6, 0.5, 0.5), 0.075, 0.25);
  return out;
}

Sound StarAppearShing(int rate) {
  Rng rng(403);
  Sound out = Whoosh(rate, 0.22, 1500.0, 7000.0, rng);
  Scale(out, 0.5);
  MixAt(out, Bell(rate, MidiToHz(88), 1.2, 1.2), 0.12, 0.6);  // E6
  MixAt(out, Bell(rate, MidiToHz(95), 1.0, 1.0), 0.12, 0.4);  // B6
  MixAt(out, BellArpeggio(rate, {MidiToHz(100), MidiToHz(103), MidiToHz(107)}, 0.04, 0.35, 0.6), 0.16, 0.25);
  AddReverb(out, 0.25, 1.2);
  return out;
}

Sound StarCollectChime(int rate) {
  Sound out = BellArpeggio(rate, {MidiToHz(84), MidiToHz(88), MidiToHz(91), MidiToHz(96)}, 0.055, 0.6);  // C6 E6 G6 C7
  AddReverb(out, 0.2, 1.0);
  return out;
}

Sound PraiseWhee(int rate) {
  Rng rng(405);
  constexpr double kSeconds = 0.45;
  // Reaches zero exactly at the clip's length, so both tones fade out instead of being cut off.
  const Curve swell = Breakpoints({{0.0, 0.0}, {0.05, 1.0}, {0.3, 0.8}, {kSeconds, 0.0}});
  Sound out = Oscillate(rate, kSeconds, Wave::Sine, Vibrato(Glide(520.0, 1600.0, 0.35), 11.0, 0.02), swell);
  MixAt(out, Oscillate(rate, kSeconds, Wave::Sine, Glide(1040.0, 3200.0, 0.35), swell), 0.0, 0.2);
  MixAt(out, Whoosh(rate, kSeconds, 600.0, 4000.0, rng), 0.0, 0.4);
  return out;
}

}  // namespace sfxgen
