#include <algorithm>
#include <cmath>
#include <numbers>

#include "blocks.h"
#include "clips.h"
#include "filter.h"
#include "noise.h"
#include "oscillator.h"
#include "voice.h"
#include "whistling.h"

namespace sfxgen {
namespace {

// Repeated syllables ("ha ha ha"), `spacing` apart, each a little lower than the one before.
Sound Syllables(int rate, Syllable s, int count, double spacing, double fallPerSyllable, Rng& rng) {
  Sound out;
  out.rate = rate;
  for (int i = 0; i < count; ++i) {
    MixAt(out, Speak(rate, s, rng), i * spacing, 1.0 - 0.08 * i);
    s.pitchFrom *= fallPerSyllable;
    s.pitchTo *= fallPerSyllable;
  }
  return out;
}

// Air pushed out through the nose or mouth.
Sound Exhale(int rate, double seconds, double hz, Rng& rng) {
  return ShapedNoise(rate, seconds, Biquad::Type::Bandpass, Constant(hz), 1.0, Decay(0.01, seconds / 4.0), rng);
}

// One bite of chewing: a wet squelch, a few little smacks of tongue and lips, and a hum of "mm".
Sound Chomp(int rate, double squelchHz, Rng& rng) {
  Sound out = ShapedNoise(rate, 0.16, Biquad::Type::Bandpass, Glide(squelchHz, 0.7 * squelchHz, 0.1), 3.0, Decay(0.01, 0.04), rng);
  for (int i = 0; i < 3; ++i) {
    const double hz = rng.Range(900.0, 2200.0);
    MixAt(out, Bloop(rate, hz, 1.4 * hz, rng.Range(0.012, 0.025)), rng.Range(0.0, 0.08), rng.Range(0.15, 0.35));
  }
  MixAt(out, Speak(rate, {.seconds = 0.12, .pitchFrom = 150, .pitchTo = 135, .vowelFrom = vowel::kM, .vowelTo = vowel::kM}, rng),
        0.02, 0.35);
  Lowpass(out, Constant(3500.0));
  return out;
}

// The crisp snap of teeth going through something hard (an apple).
Sound Crunch(int rate, double seconds, double density, Rng& rng) {
  Sound out = ShapedNoise(rate, 0.05, Biquad::Type::Highpass, Constant(2000.0), 0.7, Decay(0.0005, 0.01), rng);
  Sound crackle = Crackle(rate, seconds, [=](double t) { return density * std::exp(-t / (0.35 * seconds)); }, 1800.0, rng);
  ApplyEnvelope(crackle, Decay(0.002, 0.3 * seconds));
  MixAt(out, crackle, 0.0, 1.0);
  MixAt(out, Thump(rate, 220.0, 150.0, 0.03), 0.0, 0.4);
  return out;
}

}  // namespace

Sound StickGrunt(int rate, int variant) {
  Rng rng(800 + variant);
  switch (variant) {
    case 0: {  // "Hmph!": a hum through the nose and a puff of air
      Sound out = Speak(rate, {.seconds = 0.2, .pitchFrom = 190, .pitchTo = 135, .vowelFrom = vowel::kM, .vowelTo = vowel::kM,
                               .breathiness = 0.08},
                        rng);
      MixAt(out, Exhale(rate, 0.2, 1300.0, rng), 0.17, 0.5);
      return out;
    }
    case 1:  // "Argh!": open and growling
      return Speak(rate, {.seconds = 0.45, .pitchFrom = 165, .pitchTo = 115, .vowelFrom = vowel::kA, .vowelTo = vowel::kUh,
                          .breathOnset = 0.02, .breathiness = 0.1, .growl = 0.8},
                   rng);
    default:  // "Ugh!": short and strained
      return Speak(rate, {.seconds = 0.2, .pitchFrom = 150, .pitchTo = 105, .vowelFrom = vowel::kUh, .vowelTo = vowel::kUh,
                          .breathOnset = 0.03, .breathiness = 0.06, .growl = 0.4},
                   rng);
  }
}

Sound ThiefLaugh(int rate) {
  Rng rng(810);
  // "Mwa-ha-ha-ha-ha": an aspirated "h" into an open "ah", each a step lower.
  Sound out = Speak(rate, {.seconds = 0.16, .pitchFrom = 200, .pitchTo = 235, .vowelFrom = vowel::kM, .vowelTo = vowel::kA}, rng);
  MixAt(out, Syllables(rate, {.seconds = 0.11, .pitchFrom = 245, .pitchTo = 225, .vowelFrom = vowel::kA, .vowelTo = vowel::kAe,
                              .breathOnset = 0.05, .breathiness = 0.15},
                       5, 0.19, 0.94, rng),
        0.2);
  return out;
}

Sound UhOh(int rate) {
  Rng rng(811);
  Sound out = Speak(rate, {.seconds = 0.16, .pitchFrom = 215, .pitchTo = 235, .vowelFrom = vowel::kUh, .vowelTo = vowel::kUh}, rng);
  MixAt(out, Speak(rate, {.seconds = 0.38, .pitchFrom = 185, .pitchTo = 140, .vowelFrom = vowel::kO, .vowelTo = vowel::kU,
                          .vibrato = 0.02},
                   rng),
        0.24);
  return out;
}

Sound Ouch(int rate) {
  Rng rng(812);
  // "Ow!": a yelp that starts high and open, then falls and rounds.
  return Speak(rate, {.seconds = 0.42, .pitchFrom = 330, .pitchTo = 170, .vowelFrom = vowel::kA, .vowelTo = vowel::kU,
                      .breathiness = 0.1, .vibrato = 0.015, .growl = 0.2},
               rng);
}

Sound WolfWhistle(int rate) {
  Rng rng(813);
  // "Fweet, fweeoo": a quick rise, then a rise that falls away.
  Sound out = Whistling(rate, 0.3, Glide(900.0, 2100.0, 0.25), Gate(0.04, 0.24, 0.06), rng);
  const Curve second = Breakpoints({{0.0, 1100.0}, {0.15, 2300.0}, {0.55, 700.0}});
  MixAt(out, Whistling(rate, 0.6, second, Gate(0.04, 0.48, 0.12), rng), 0.42);
  return out;
}

Sound GirlGiggle(int rate) {
  Rng rng(814);
  return Syllables(rate, {.seconds = 0.09, .pitchFrom = 440, .pitchTo = 400, .vowelFrom = vowel::kI, .vowelTo = vowel::kE,
                          .breathOnset = 0.03, .breathiness = 0.2, .formantScale = 1.22},
                   6, 0.15, 0.96, rng);
}

Sound Snore(int rate) {
  Rng rng(815);
  // Breathing in: the soft palate flutters, a rattle of about 30 Hz under a dark "hhrr".
  constexpr double kIn = 1.3;
  const Curve rattle = [](double t) {
    const double swell = std::sin(std::numbers::pi * std::clamp(t / kIn, 0.0, 1.0));
    return swell * std::pow(0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * 30.0 * t), 3.0);
  };
  Sound out = ShapedNoise(rate, kIn, Biquad::Type::Lowpass, Constant(700.0), 1.5, rattle, rng);
  MixAt(out, Oscillate(rate, kIn, Wave::Saw, Constant(60.0), rattle), 0.0, 0.25);
  Lowpass(out, Constant(900.0));
  // Breathing out: a long "pshhh" and a little whistle through the lips.
  MixAt(out, Exhale(rate, 0.9, 2600.0, rng), 1.5, 0.25);
  MixAt(out, Whistling(rate, 0.7, Glide(1300.0, 950.0, 0.7), Breakpoints({{0, 0}, {0.15, 1}, {0.5, 0.6}, {0.7, 0}}), rng), 1.55, 0.2);
  return out;
}

Sound Chewing(int rate, int variant) {
  Rng rng(820 + variant);
  const int chomps = variant == 0 ? 3 : variant == 1 ? 2 : 4;
  const double spacing = variant == 0 ? 0.22 : variant == 1 ? 0.27 : 0.17;
  Sound out;
  out.rate = rate;
  for (int i = 0; i < chomps; ++i) MixAt(out, Chomp(rate, rng.Range(800.0, 1500.0), rng), spacing * i, rng.Range(0.7, 1.0));
  return out;
}

Sound AppleBite(int rate, int variant) {
  Rng rng(830 + variant);
  Sound out = Crunch(rate, 0.25 + 0.05 * variant, 2500.0 + 700.0 * variant, rng);
  for (int i = 0; i < variant; ++i) MixAt(out, Chomp(rate, rng.Range(900.0, 1400.0), rng), 0.35 + 0.22 * i, 0.6);
  return out;
}

}  // namespace sfxgen
