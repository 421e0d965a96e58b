#include "dynamics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "noise.h"
#include "oscillator.h"

namespace sfxgen {
namespace {

constexpr int kRate = 22050;

Sound Sine(double hz, double seconds, double amp) { return Oscillate(kRate, seconds, Wave::Sine, Constant(hz), Constant(amp)); }

TEST(Dynamics, GatedLoudnessIgnoresTheSilenceAroundASound) {
  Sound tone = Sine(440.0, 0.5, 0.5);
  Sound padded = Silence(kRate, 0.5);
  MixAt(padded, tone, 0.5);
  MixAt(padded, Silence(kRate, 2.0), 1.0);
  EXPECT_NEAR(ToDb(GatedRms(padded)), ToDb(GatedRms(tone)), 0.3);
  EXPECT_NEAR(ToDb(GatedRms(tone)), ToDb(0.5 / std::sqrt(2.0)), 0.3);
}

// The weighting: flat through the middle, up 4 dB in the treble, and deep bass counts for little.
TEST(Dynamics, LoudnessWeighsTrebleUpAndDeepBassDown) {
  const double mid = ToDb(GatedRms(Sine(500.0, 1.0, 0.5)));
  EXPECT_NEAR(ToDb(Loudness(Sine(500.0, 1.0, 0.5))) - mid, 0.0, 0.7);
  EXPECT_NEAR(ToDb(Loudness(Sine(6000.0, 1.0, 0.5))) - mid, 4.0, 0.5);
  EXPECT_LT(ToDb(Loudness(Sine(25.0, 1.0, 0.5))) - mid, -4.0);
}

TEST(Dynamics, LimitingLeavesNoSampleAboveTheCeilingAndQuietPartsAlone) {
  Sound s = Sine(300.0, 1.5, 0.3);
  for (double at : {0.2, 0.21, 0.6}) MixAt(s, Sine(2000.0, 0.003, 1.5), at);
  const Sound before = s;
  LimitPeaks(s, 0.5);
  EXPECT_LE(Peak(s), 0.5 + 1e-6);
  // Well after the last spike the gain has recovered.
  for (std::size_t i = static_cast<std::size_t>(1.0 * kRate); i < s.samples.size(); ++i)
    ASSERT_NEAR(s.samples[i], before.samples[i], 1e-3) << i;
}

TEST(Dynamics, NormaliseReachesTheTargetOrStopsAtTheCeiling) {
  Sound soft = Sine(440.0, 0.5, 0.01);
  Normalise(soft, -18.0, -1.0);
  EXPECT_NEAR(ToDb(Loudness(soft)), -18.0, 0.05);

  // A sharp click with a quiet tail: reaching -18 dB would need far more than 6 dB of limiting.
  Sound click = Sine(440.0, 0.5, 0.01);
  MixAt(click, Sine(3000.0, 0.002, 1.0), 0.1);
  Normalise(click, -18.0, -1.0, 6.0);
  EXPECT_LE(Peak(click), FromDb(-1.0) + 1e-6);
  EXPECT_LT(ToDb(Loudness(click)), -18.0);
}

TEST(Dynamics, FadedEdgesStartAndEndAtZero) {
  Sound s = Sine(1000.0, 0.1, 0.8);
  s.samples.front() = 0.8f;  // a hard start
  FadeEdges(s, 0.002, 0.01);
  EXPECT_EQ(s.samples.front(), 0.0f);
  EXPECT_EQ(s.samples.back(), 0.0f);
}

TEST(Dynamics, TrimTailDropsSilenceButKeepsRoomForTheFade) {
  Sound s = Sine(440.0, 0.3, 0.5);
  MixAt(s, Silence(kRate, 1.0), 0.3);
  TrimTail(s, 50.0);
  EXPECT_NEAR(s.Seconds(), 0.31, 0.005);
}

// A part cut at its length while it still sounds would click inside whatever it is mixed into.
TEST(Dynamics, EveryGeneratorEndsWithoutAStep) {
  Rng rng(1);
  const struct {
    const char* name;
    Sound sound;
  } cases[] = {
      {"sine", Sine(1234.0, 0.1, 1.0)},
      {"square", Oscillate(kRate, 0.1, Wave::Square, Constant(777.0), Constant(1.0))},
      {"fm", FmTone(kRate, 0.1, Constant(500.0), 3.5, Constant(2.0), Constant(1.0))},
      {"modes", Modes(kRate, 0.1, {{900.0, 1.0, 1.0}, {2300.0, 0.5, 1.0}})},
      {"noise", ShapedNoise(kRate, 0.1, Biquad::Type::Lowpass, Constant(5000.0), 0.7, Constant(1.0), rng)},
  };
  for (const auto& c : cases) {
    const std::size_t n = c.sound.samples.size();
    EXPECT_NEAR(c.sound.samples[n - 1], 0.0f, 1e-3) << c.name;
    EXPECT_LT(std::abs(c.sound.samples[n - 2]), 0.01) << c.name;
  }
}

}  // namespace
}  // namespace sfxgen
