/*
 * Tests the audio backend that makes no sound, through the two things it exposes: a log of events
 * and a clock moved by hand. The fixture writes two silent WAVE files and opens them as clips.
 * Each test then starts them on numbered sources, moves time with Advance and checks either the
 * log text or the state of a source. No real time passes, so positions can be compared with exact
 * numbers.
 */
#include "engine/audio/null_audio_backend.h"

#include <gtest/gtest.h>

#include "engine/audio/testing/test_wav.h"

namespace engine {
namespace {

class NullAudioBackendTest : public ::testing::Test {
 protected:
  // The lengths matter to the tests: Beep lasts 0.5 s and Music 2 s, so an Advance of 1.0 outlasts
  // the first but not the second. The assert stops a test early if either file fails to open,
  // before a null clip is played.
  void SetUp() override {
    dir = testing::FreshSoundsDir("null-backend");
    testing::WriteFile(dir / "Beep.wav", testing::WavBytes(0.5));
    testing::WriteFile(dir / "Music.wav", testing::WavBytes(2.0));
    beep = backend.Open("Beep", dir / "Beep.wav");
    music = backend.Open("Music", dir / "Music.wav");
    ASSERT_TRUE(beep && music);
  }
  // Puts the source id before the event's own text, so one string such as "2 pause" checks both
  // who and what.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (const AudioEvent& e : backend.events()) out.push_back(std::to_string(e.source) + " " + e.ToString());
    return out;
  }

  std::filesystem::path dir;
  NullAudioBackend backend;
  std::shared_ptr<AudioSample> beep, music;
  static constexpr AudioSourceId kMusic = 1, kEffects = 2;
};

TEST_F(NullAudioBackendTest, RecordsWhatWasPlayedAndChanged) {
  backend.Play(kMusic, music, {AudioBus::Music, 0.5f, 1, true});
  // The one-shot's own scale multiplies the volume in the settings: 0.5 * 0.8 gives the 0.4
  // expected in the log.
  backend.PlayOneShot(kEffects, beep, {AudioBus::Effects, 0.5f, 1, false}, 0.8f);
  backend.SetVolume(kEffects, 0.5f);  // unchanged: not recorded
  backend.SetVolume(kEffects, 0);
  backend.SetPitch(kMusic, 0);
  backend.SetPitch(kMusic, 1);
  backend.SetPaused(kEffects, true);
  backend.SetPaused(kEffects, false);
  backend.Stop(kEffects);
  // The whole list is compared, so order counts and an extra event fails the test as surely as a
  // missing one.
  const std::vector<std::string> expected = {"1 play Music volume 0.5 loop",
                                             "2 one-shot Beep volume 0.4",
                                             "2 volume 0",
                                             "1 pitch 0",
                                             "1 pitch 1",
                                             "2 pause",
                                             "2 unpause",
                                             "2 stop"};
  EXPECT_EQ(Events(), expected);
}

TEST_F(NullAudioBackendTest, PitchZeroHaltsInPlaceAndPitchOneResumesFromThere) {
  backend.Play(kMusic, music, {AudioBus::Music, 1, 1, false});
  backend.Advance(0.5);
  backend.SetPitch(kMusic, 0);
  // This second must add nothing: the position stays at 0.5, and the later 0.25 at pitch 1 brings
  // it to 0.75. Both are exact in binary, which allows the strict comparison.
  backend.Advance(1.0);
  EXPECT_TRUE(backend.IsPlaying(kMusic)) << "a halted sound is still the source's sound";
  EXPECT_TRUE(backend.IsHalted(kMusic));
  EXPECT_DOUBLE_EQ(backend.Position(kMusic), 0.5);
  backend.SetPitch(kMusic, 1);
  backend.Advance(0.25);
  EXPECT_FALSE(backend.IsHalted(kMusic));
  EXPECT_DOUBLE_EQ(backend.Position(kMusic), 0.75);
}

TEST_F(NullAudioBackendTest, SoundsEndAtTheirLengthUnlessLooping) {
  backend.Play(kEffects, beep, {AudioBus::Effects, 1, 1, false});
  backend.PlayOneShot(kEffects, beep, {AudioBus::Effects, 1, 1, false}, 1);
  // The same clip plays on a second source, so only the loop flag separates the sound that ends
  // from the one that goes on.
  backend.Play(kMusic, beep, {AudioBus::Music, 1, 1, true});
  backend.Advance(0.4);
  EXPECT_TRUE(backend.IsPlaying(kEffects));
  EXPECT_EQ(backend.OneShotCount(kEffects), 1u);
  // Total time is now 0.6 s, past the 0.5 s clip. The looping source wraps to 0.6 - 0.5 = 0.1,
  // compared with a tolerance because 0.4 and 0.2 are not exact in binary.
  backend.Advance(0.2);
  EXPECT_FALSE(backend.IsPlaying(kEffects));
  EXPECT_EQ(backend.OneShotCount(kEffects), 0u);
  EXPECT_TRUE(backend.IsPlaying(kMusic));
  EXPECT_NEAR(backend.Position(kMusic), 0.1, 1e-9);
}

TEST_F(NullAudioBackendTest, StopEndsOneShotsAndPausedIsNotPlaying) {
  backend.Play(kEffects, music, {AudioBus::Effects, 1, 1, false});
  backend.PlayOneShot(kEffects, beep, {AudioBus::Effects, 1, 1, false}, 1);
  backend.SetPaused(kEffects, true);
  EXPECT_FALSE(backend.IsPlaying(kEffects));
  // Unpaused, the 0.5 s one-shot would have ended within this second.
  backend.Advance(1.0);
  EXPECT_EQ(backend.OneShotCount(kEffects), 1u) << "paused one-shots wait too";
  backend.Stop(kEffects);
  EXPECT_EQ(backend.OneShotCount(kEffects), 0u);
  // Lifting the pause after a stop must not bring the sound back.
  backend.SetPaused(kEffects, false);
  EXPECT_FALSE(backend.IsPlaying(kEffects));
}

TEST_F(NullAudioBackendTest, RefusesFilesThatAreNoSound) {
  testing::WriteFile(dir / "Text.wav", "hello, I am no sound");
  testing::WriteFile(dir / "Song.ogg", "OggS and the rest of a stream");
  EXPECT_EQ(backend.Open("Text", dir / "Text.wav"), nullptr);
  // A file can open without a known length, so callers have to check lengthSeconds before using
  // it.
  auto ogg = backend.Open("Song", dir / "Song.ogg");
  ASSERT_NE(ogg, nullptr);
  EXPECT_FALSE(ogg->lengthSeconds().has_value());
}

}  // namespace
}  // namespace engine
