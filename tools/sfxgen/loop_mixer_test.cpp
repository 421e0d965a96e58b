#include "loop_mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "oscillator.h"
#include "reverb.h"

namespace sfxgen {
namespace {

constexpr int kRate = 8000;

Sound Tone(double seconds) { return Oscillate(kRate, seconds, Wave::Sine, Constant(440.0), Constant(0.5)); }

TEST(LoopMixer, ASoundRunningPastTheEndCarriesOnFromTheStart) {
  LoopMixer mix(kRate, 120.0, 4.0);  // two seconds
  const Sound tone = Tone(0.5);
  mix.Add(tone, 3.75);  // starts 0.125 s before the end
  const Sound& loop = mix.Loop();
  ASSERT_EQ(loop.samples.size(), 2u * kRate);
  const std::size_t start = loop.samples.size() - kRate / 8;
  for (std::size_t i = 0; i < tone.samples.size(); ++i)
    ASSERT_FLOAT_EQ(loop.samples[(start + i) % loop.samples.size()], tone.samples[i]) << i;
  EXPECT_EQ(loop.samples[tone.samples.size() - kRate / 8 + 10], 0.0f);  // nothing after the wrapped part
}

TEST(LoopMixer, NotesAreHeldForTheirLegatoShareOfTheBeat) {
  LoopMixer mix(kRate, 60.0, 4.0);
  std::vector<double> held;
  mix.Play({{0.0, 2.0, 69}, {2.0, 1.0, 81}}, [&](int rate, double hz, double seconds) {
    held.push_back(seconds);
    EXPECT_EQ(rate, kRate);
    EXPECT_TRUE(std::abs(hz - 440.0) < 1e-9 || std::abs(hz - 880.0) < 1e-9) << hz;
    return Tone(seconds);
  }, 1.0, 0.0, 0.5);
  EXPECT_EQ(held, (std::vector<double>{1.0, 0.5}));
}

// Reverb over a loop must carry the tail of the loop's end into its start; a plain pass would
// start the loop dry and the seam would be heard as a sudden drop of the room.
TEST(LoopMixer, CircularProcessingFeedsTheLoopStartWithItsOwnTail) {
  LoopMixer mix(kRate, 120.0, 4.0);
  mix.Add(Tone(0.2), 3.5);  // a note near the end whose echo rings across the seam
  Sound circular = mix.Loop();
  ProcessCircular(circular, [](Sound& s) { AddReverb(s, 0.5, 1.0, 0.8); });
  Sound deeper = mix.Loop();
  ProcessCircular(deeper, [](Sound& s) { AddReverb(s, 0.5, 1.0, 0.8); }, 5);
  Sound straight = mix.Loop();
  AddReverb(straight, 0.5, 1.0, 0.8);

  ASSERT_EQ(circular.samples.size(), mix.Loop().samples.size());
  double tailAtStart = 0.0;
  for (std::size_t i = 0; i < kRate / 10; ++i) {
    tailAtStart = std::max(tailAtStart, static_cast<double>(std::abs(circular.samples[i])));
    ASSERT_EQ(straight.samples[i], 0.0f);  // the plain pass has nothing there
    ASSERT_NEAR(circular.samples[i], deeper.samples[i], 1e-4) << i;
  }
  EXPECT_GT(tailAtStart, 0.01);
}

}  // namespace
}  // namespace sfxgen
