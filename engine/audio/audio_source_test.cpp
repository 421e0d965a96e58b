/*
 * Exercises audio sources end to end against the null backend, with real files written to a sounds
 * folder for each test. Requests travel from the source through the audio system to the backend,
 * where tests read the event list or query the playing state. Time moves only through
 * World::Frame, so positions can be checked exactly. Log messages are captured to check how often
 * and with which path a bad clip is reported.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/testing/test_wav.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test, so files written by one test do not turn up in
    // another.
    dir = testing::FreshSoundsDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    testing::WriteFile(dir / "Beep.wav", testing::WavBytes(0.5));
    testing::WriteFile(dir / "Music.wav", testing::WavBytes(2.0));
    // Begins like a WAV file but holds no usable header, so the file is found and then fails to
    // open.
    testing::WriteFile(dir / "Broken.wav", "RIFF but nothing after it");
    world.AddSystem<AudioSystem>(backend, dir);
    // The sink writes into this fixture's messages, which is why TearDown must put the previous
    // sink back before the members are destroyed.
    previousSink = SetLogSink([this](LogLevel, std::string_view m) { messages.emplace_back(m); });
    source = GameObject::Create("Sfx")->AddComponent<AudioSource>();
  }
  void TearDown() override { SetLogSink(previousSink); }

  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (const AudioEvent& e : backend->events()) out.push_back(e.ToString());
    return out;
  }

  std::filesystem::path dir;
  // Shared, because the test reads the events of the same backend the audio system plays on, and
  // one test hands it to a second world.
  std::shared_ptr<NullAudioBackend> backend = std::make_shared<NullAudioBackend>();
  World world;
  AudioSource* source = nullptr;
  std::vector<std::string> messages;
  LogSink previousSink;
};

TEST_F(AudioSourceTest, PlaysItsClipWithItsSettingsAndOneShotsScaled) {
  source->SetClip(AudioClip("Music"));
  source->SetLoop(true);
  source->SetOutput(AudioBus::Music);
  source->SetVolume(0.5f);
  source->Play();
  source->PlayOneShot(AudioClip("Beep"), 0.5f);
  EXPECT_TRUE(source->isPlaying());
  // SetLoop and SetOutput send nothing by themselves; the loop shows up only in the play event.
  // The one-shot is 0.5 * 0.5 = 0.25.
  const std::vector<std::string> expected = {"volume 0.5", "play Music volume 0.5 loop", "one-shot Beep volume 0.25"};
  EXPECT_EQ(Events(), expected);
  EXPECT_TRUE(messages.empty());
}

TEST_F(AudioSourceTest, MuteAndVolumeLimits) {
  source->SetVolume(3);
  EXPECT_EQ(source->volume(), 1);
  source->SetVolume(-1);
  EXPECT_EQ(source->volume(), 0);
  source->SetVolume(0.7f);
  source->SetMute(true);
  source->SetClip(AudioClip("Beep"));
  source->Play();
  ASSERT_FALSE(backend->events().empty());
  // Mute reaches the backend as volume 0, so the play event carries 0 although the source still
  // remembers 0.7.
  EXPECT_EQ(backend->events().back().ToString(), "play Beep volume 0");
  EXPECT_EQ(source->volume(), 0.7f) << "mute keeps the volume for later";
}

TEST_F(AudioSourceTest, PitchZeroHaltsTheMusicAndPitchOneResumesIt) {
  source->SetClip(AudioClip("Music"));
  source->Play();
  world.Frame(0.5f);
  source->SetPitch(0);
  // At pitch 0 the backend skips the source, so this half second adds nothing: the position stays
  // at 0.5, then grows to 0.75 after the last frame.
  world.Frame(0.5f);
  EXPECT_NEAR(source->time(), 0.5, 1e-6);
  // Pitch 0 differs from Pause here: the sound stands still but still counts as playing.
  EXPECT_TRUE(source->isPlaying());
  source->SetPitch(1);
  world.Frame(0.25f);
  EXPECT_NEAR(source->time(), 0.75, 1e-6);
}

TEST_F(AudioSourceTest, SoundRunsInRealTimeWhateverTheTimeScale) {
  source->SetClip(AudioClip("Music"));
  source->Play();
  // The audio system advances by the unscaled frame time, so a stopped game clock does not stop
  // the sound.
  world.time().timeScale = 0;
  world.Frame(0.25f);
  EXPECT_NEAR(source->time(), 0.25, 1e-6);
}

TEST_F(AudioSourceTest, ClearingTheClipStopsALoopingSound) {
  source->SetClip(AudioClip("Music"));
  source->SetLoop(true);
  source->Play();
  source->SetClip(AudioClip());
  EXPECT_FALSE(source->isPlaying());
  // Longer than the two-second clip: a sound still looping would have wrapped round and would
  // still be playing here.
  world.Frame(3.0f);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // no clip: nothing
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DeactivationStopsAndInactiveSourcesStaySilent) {
  source->SetClip(AudioClip("Music"));
  source->Play();
  // Deactivating runs OnDisable, which stops the source. The later Play and PlayOneShot return
  // early because the source is not active.
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->PlayOneShot(AudioClip("Beep"));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(backend->OneShotCount(source->GetInstanceID()), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
  // A detached object lets the clip and the flag be set before OnEnable runs; attaching it then
  // enables the source and starts the clip.
  GameObject* go = world.CreateDetached("Ambience");
  auto* ambience = go->AddComponent<AudioSource>();
  ambience->SetClip(AudioClip("Music"));
  ambience->SetPlayOnAwake(true);
  world.Attach(go, nullptr);
  EXPECT_TRUE(ambience->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsAndUnPauseGoesOn) {
  source->SetClip(AudioClip("Music"));
  source->Play();
  world.Frame(0.25f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // A paused source is not advanced, so the position is still 0.25 after this frame.
  world.Frame(0.5f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25, 1e-6);
}

TEST_F(AudioSourceTest, MissingAndBrokenClipsAreSilentWithOneMessageNamingTheFile) {
  // Three rounds show that a failed clip is remembered: only the first request for each name logs,
  // giving two messages for six calls.
  for (int i = 0; i < 3; ++i) {
    source->PlayOneShot(AudioClip("Nowhere"));
    source->PlayOneShot(AudioClip("Broken"));
  }
  EXPECT_TRUE(backend->events().empty());
  ASSERT_EQ(messages.size(), 2u);
  // The .wav path is the one spelled out in the message, even though .ogg was tried too.
  EXPECT_NE(messages[0].find((dir / "Nowhere.wav").string()), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find((dir / "Broken.wav").string()), std::string::npos) << messages[1];
}

TEST_F(AudioSourceTest, AClipNameReachingOutsideTheSoundsFolderIsRefused) {
  // The file really exists, so the silence can only come from the refused name and not from a
  // failed search.
  testing::WriteFile(dir.parent_path() / "Outside.wav", testing::WavBytes(0.5));
  source->PlayOneShot(AudioClip("../Outside"));
  EXPECT_TRUE(backend->events().empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("'../Outside'"), std::string::npos) << messages[0];
  std::filesystem::remove(dir.parent_path() / "Outside.wav");
}

TEST_F(AudioSourceTest, FindsOggWhenThereIsNoWav) {
  // The null backend looks only at the first four bytes of an Ogg file, so this text is enough to
  // pass as one.
  testing::WriteFile(dir / "Theme.ogg", "OggS stream");
  source->SetClip(AudioClip("Theme"));
  source->SetLoop(true);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(messages.empty());
}

TEST_F(AudioSourceTest, ASourceAndItsWorldReleaseTheirSounds) {
  source->SetClip(AudioClip("Music"));
  // A looping sound cannot run out by itself, so its end below must come from the destruction of
  // its object.
  source->SetLoop(true);
  source->Play();
  const AudioSourceId id = source->GetInstanceID();
  Destroy(source->gameObject());
  world.Frame(0.02f);
  EXPECT_FALSE(backend->IsPlaying(id));

  auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
  other->SetClip(AudioClip("Music"));
  other->SetLoop(true);
  other->Play();
  const AudioSourceId otherId = other->GetInstanceID();
  // Inner is created in this new world while Other keeps playing in the fixture's world, both on
  // one backend.
  auto second = std::make_unique<World>();  // the backend outlives a world that used it
  second->AddSystem<AudioSystem>(backend, dir);
  auto* inner = GameObject::Create("Inner")->AddComponent<AudioSource>();
  inner->SetClip(AudioClip("Music"));
  inner->Play();
  const AudioSourceId innerId = inner->GetInstanceID();
  ASSERT_TRUE(backend->IsPlaying(innerId));
  // Destroying a world must release its own sources only: Inner falls silent and Other plays on.
  second.reset();
  EXPECT_FALSE(backend->IsPlaying(innerId));
  world.MakeCurrent();
  EXPECT_TRUE(backend->IsPlaying(otherId));
}

}  // namespace
}  // namespace engine
