/*
 * Drives the SDL_mixer backend through the AudioBackend interface and checks how sources share one
 * music stream and a pool of effects channels. The fixture writes two valid WAV files and a broken
 * one, captures log messages and opens the backend; the tests play samples under two source ids
 * and read the state back through the query methods. The valid sounds last seconds, far longer
 * than a test looks at them, so none ends by itself. A test outside the fixture names a driver
 * that does not exist and expects the null backend instead.
 */
#include "engine/backends/sdl/sdl_audio_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/null_audio_backend.h"
#include "engine/audio/testing/test_wav.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Runs with the dummy audio driver (set for every test), which mixes without a sound card.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  // The sink goes in before the backend opens, so a message logged while opening would count
  // towards the totals that tests check.
  void SetUp() override {
    previousSink = SetLogSink([this](LogLevel, std::string_view m) { messages.emplace_back(m); });
    dir = testing::FreshSoundsDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    testing::WriteFile(dir / "Music.wav", testing::WavBytes(5.0, 22050));
    testing::WriteFile(dir / "Beep.wav", testing::WavBytes(3.0, 22050));
    testing::WriteFile(dir / "Broken.wav", "RIFF....WAVE and then nonsense");
    backend = SdlAudioBackend::OpenOrSilent();
    // OpenOrSilent can also return a null backend behind the same interface; without this cast the
    // tests would run against silence.
    ASSERT_NE(dynamic_cast<SdlAudioBackend*>(backend.get()), nullptr) << "the dummy driver opens a device";
  }
  void TearDown() override {
    // The backend goes first, while the sink it may log to is still in place. The sink captures
    // this fixture, so it must be replaced before the fixture is destroyed.
    backend.reset();
    SetLogSink(previousSink);
  }
  std::shared_ptr<AudioSample> Open(const char* name) {
    return backend->Open(name, dir / (std::string(name) + ".wav"));
  }

  std::filesystem::path dir;
  std::shared_ptr<AudioBackend> backend;
  std::vector<std::string> messages;
  LogSink previousSink;
  // Plain ids: the bus in the settings picks the output, and one test plays music under kEffects.
  static constexpr AudioSourceId kMusic = 1, kEffects = 2;
};

TEST_F(SdlAudioBackendTest, PitchZeroHaltsTheMusicInPlaceAndPitchOneResumesIt) {
  auto music = Open("Music");
  backend->Play(kMusic, music, {AudioBus::Music, 1, 1, true});
  ASSERT_TRUE(backend->IsPlaying(kMusic));
  backend->SetPitch(kMusic, 0);
  EXPECT_TRUE(backend->IsHalted(kMusic));
  EXPECT_TRUE(backend->IsPlaying(kMusic)) << "halted, not stopped";
  // A stream still running would move on during the 30 ms sleep, so an exactly equal position
  // shows that it is frozen.
  const double heldAt = backend->Position(kMusic);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_DOUBLE_EQ(backend->Position(kMusic), heldAt);
  backend->SetPitch(kMusic, 1);
  EXPECT_FALSE(backend->IsHalted(kMusic));
  EXPECT_TRUE(backend->IsPlaying(kMusic));
  // Equality is allowed because no audio need have been mixed between resuming and this query.
  EXPECT_GE(backend->Position(kMusic), heldAt);
}

TEST_F(SdlAudioBackendTest, OneShotsLayerOnTheEffectsChannelsAndStopEndsThemAll) {
  auto beep = Open("Beep");
  auto music = Open("Music");
  backend->Play(kMusic, music, {AudioBus::Music, 1, 1, true});
  backend->Play(kEffects, beep, {AudioBus::Effects, 0.5f, 1, true});
  backend->PlayOneShot(kEffects, beep, {AudioBus::Effects, 0.5f, 1, false}, 1);
  backend->PlayOneShot(kEffects, beep, {AudioBus::Effects, 0.5f, 1, false}, 0.2f);
  backend->PlayOneShot(kMusic, beep, {AudioBus::Music, 1, 1, false}, 1);
  // Three sounds run for kEffects, but its own looping one is not a one-shot, so the count is 2.
  EXPECT_EQ(backend->OneShotCount(kEffects), 2u);
  EXPECT_EQ(backend->OneShotCount(kMusic), 1u) << "a music source's one-shots play on the effects channels";
  EXPECT_TRUE(backend->IsPlaying(kEffects));
  backend->Stop(kEffects);
  EXPECT_EQ(backend->OneShotCount(kEffects), 0u);
  EXPECT_FALSE(backend->IsPlaying(kEffects));
  EXPECT_TRUE(backend->IsPlaying(kMusic)) << "other sources play on";
  EXPECT_EQ(backend->OneShotCount(kMusic), 1u);
}

// Pausing differs from pitch 0: both halt the source, but only the paused one reports that it is
// not playing. Its one-shot is held rather than ended, so it still counts.
TEST_F(SdlAudioBackendTest, PauseHaltsEffectsAndAPausedSourceIsNotPlaying) {
  auto beep = Open("Beep");
  backend->Play(kEffects, beep, {AudioBus::Effects, 1, 1, false});
  backend->PlayOneShot(kEffects, beep, {AudioBus::Effects, 1, 1, false}, 1);
  backend->SetPaused(kEffects, true);
  EXPECT_FALSE(backend->IsPlaying(kEffects));
  EXPECT_TRUE(backend->IsHalted(kEffects));
  EXPECT_EQ(backend->OneShotCount(kEffects), 1u);
  backend->SetPaused(kEffects, false);
  EXPECT_TRUE(backend->IsPlaying(kEffects));
}

TEST_F(SdlAudioBackendTest, ANewMusicSourceTakesTheStreamOver) {
  auto music = Open("Music");
  backend->Play(kMusic, music, {AudioBus::Music, 1, 1, true});
  backend->Play(kEffects, music, {AudioBus::Music, 1, 1, true});
  EXPECT_FALSE(backend->IsPlaying(kMusic));
  EXPECT_TRUE(backend->IsPlaying(kEffects));
  // Stop must compare the source with the stream's present owner, or this late call would silence
  // the source that took over.
  backend->Stop(kMusic);
  EXPECT_TRUE(backend->IsPlaying(kEffects)) << "stopping the old owner leaves the new one alone";
}

TEST_F(SdlAudioBackendTest, AnUndecodableFileIsSilentWithOneMessage) {
  auto broken = Open("Broken");
  // A file that cannot be decoded still yields a sample object, so callers need no null check for
  // it.
  ASSERT_NE(broken, nullptr);
  for (int i = 0; i < 3; ++i) backend->Play(kEffects, broken, {AudioBus::Effects, 1, 1, false});
  backend->Play(kMusic, broken, {AudioBus::Music, 1, 1, false});
  EXPECT_FALSE(backend->IsPlaying(kEffects));
  EXPECT_FALSE(backend->IsPlaying(kMusic));
  // Four plays, three as effects and one as music, leave a single message: the failure is not
  // reported again for the same sample, even on the other output.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find((dir / "Broken.wav").string()), std::string::npos) << messages[0];
}

TEST(SdlAudioBackendNoDeviceTest, NoSoundDeviceMeansSilenceAndOneInfoMessage) {
  std::vector<std::pair<LogLevel, std::string>> messages;
  LogSink previous = SetLogSink([&](LogLevel level, std::string_view m) { messages.emplace_back(level, m); });
  // Copied into a string because the setenv below may invalidate the pointer that getenv returned.
  const std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::shared_ptr<AudioBackend> backend = SdlAudioBackend::OpenOrSilent();
  // Driver and sink are put back before the assertions: a failing ASSERT returns at once and would
  // otherwise leave later tests with the bad driver and a sink that refers to dead locals.
  setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  SetLogSink(previous);
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, LogLevel::Info);
  EXPECT_NE(messages[0].second.find("silent"), std::string::npos);
}

}  // namespace
}  // namespace engine
