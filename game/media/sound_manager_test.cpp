/*
 * Runs the sound manager on the shipped sound files and judges it by the events a recording audio
 * backend keeps. A test changes settings or fields, advances the world by explicit frame times,
 * calls operations directly or by name, and then compares the recorded events with the expected
 * text. Because the manager reads its settings and starts the music on the first frame, anything
 * that start-up must see has to be set before that frame. The fixture builds its two channels by
 * hand, while the last test loads the prefab instead.
 */
#include "game/media/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/platform/random.h"
#include "engine/prefs/player_prefs.h"
#include "game/media/clip_name_collector.h"
#include "game/progress/pref_info1.h"

namespace game {
namespace {

using engine::AudioEvent;

const std::filesystem::path kSounds = std::filesystem::path(PARABOLA_CONTENT_DIR) / "sounds";

// A scene with the progress store and the sound manager on its two channels, playing the shipped
// sound set through the recording backend. The manager starts on the first frame.
class SoundManagerTest : public ::testing::Test {
 protected:
  // The preference store has to be open before PrefInfo1 is created, since waking that component
  // already writes the default skins. The fixed seed makes the random clip picks the same on every
  // run.
  void SetUp() override {
    engine::PlayerPrefs::OpenInMemory();
    engine::Random::InitState(7);
    world.AddSystem<engine::AudioSystem>(backend, kSounds);
    // The old sink is kept so that TearDown can put it back; from here on every log message lands
    // in the messages list.
    previousSink = engine::SetLogSink([this](engine::LogLevel, std::string_view m) { messages.emplace_back(m); });
    prefs = engine::GameObject::Create("PrefInfo1")->AddComponent<PrefInfo1>();
    engine::GameObject* object = engine::GameObject::Create("SoundManager");
    music = engine::GameObject::Create("Music", object->transform())->AddComponent<engine::AudioSource>();
    music->SetOutput(engine::AudioBus::Music);
    music->SetLoop(true);
    effects = engine::GameObject::Create("Sfx", object->transform())->AddComponent<engine::AudioSource>();
    manager = object->AddComponent<SoundManager>();
    // The channels are wired by hand after the component exists. This is early enough because the
    // manager first needs them on the first frame, and it lets a test replace them with null
    // beforehand.
    manager->sound = music;
    manager->sfx = effects;
  }
  // The sink captures the fixture, and messages is destroyed before world. Restoring the old sink
  // here keeps a log call made during the world's destruction from reaching a dead vector.
  void TearDown() override {
    engine::SetLogSink(previousSink);
    engine::PlayerPrefs::Close();
  }

  // The first frame starts the background music; dropping its events leaves just those caused by
  // the test's own calls.
  void StartAndClear() {
    world.Frame(0.1f);
    backend->ClearEvents();
  }

  // What the channel was asked to do, as the backend words it.
  std::vector<std::string> EventsOf(const engine::AudioSource* channel) const {
    std::vector<std::string> out;
    for (const AudioEvent& e : backend->events())
      if (e.source == channel->GetInstanceID()) out.push_back(e.ToString());
    return out;
  }
  // Looks at both channels, unlike EventsOf, so a count taken from it also notices a one-shot sent
  // to the wrong channel.
  std::vector<AudioEvent> OneShots() const {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : backend->events())
      if (e.kind == AudioEvent::Kind::OneShot) out.push_back(e);
    return out;
  }
  std::vector<std::string> OneShotClips() const {
    std::vector<std::string> out;
    for (const AudioEvent& e : OneShots()) out.push_back(e.clip);
    return out;
  }

  // Shared with the audio system: the system writes the events and the tests read them through
  // this pointer.
  std::shared_ptr<engine::NullAudioBackend> backend = std::make_shared<engine::NullAudioBackend>();
  engine::World world;
  PrefInfo1* prefs = nullptr;
  engine::AudioSource* music = nullptr;
  engine::AudioSource* effects = nullptr;
  SoundManager* manager = nullptr;
  std::vector<std::string> messages;
  engine::LogSink previousSink;
};

// Every effects operation: the clips it may play, its level, and whether it stops the channel first.
struct EffectRow {
  const char* operation;
  // Any one of these is accepted, because operations with several variants pick one at random.
  std::set<std::string> clips;
  float level;
  // True when a stop event must come before the one-shot.
  bool stopsFirst;
};

// Each test that walks this table calls an operation once on a fresh manager. That matters for
// Chew, Snoring, Whistle and the glass sounds, which react differently when called again soon
// after.
const std::vector<EffectRow> kEffects = {
    {"ButtonSfx", {"button"}, 1, false},
    {"FireWorkFly", {"fire_work_fly"}, 1, true},
    {"FireWorkActive", {"fire_work_active"}, 1, false},
    {"EndChapter", {"end_chapter"}, 0.7f, false},
    {"StarAppear", {"star_appear"}, 0.8f, false},
    {"FireWork", {"fire_work"}, 1, false},
    {"Coin", {"coin"}, 1, false},
    {"ThrowBall", {"throw_ball"}, 1, false},
    {"BallBounce", {"vorl_1", "vorl_2"}, 1, false},
    {"BallExplode", {"ball_explode"}, 1, false},
    {"BallCollisionSfx", {"ball_collision"}, 1, false},
    {"BallVBall", {"ball_v_ball"}, 1, false},
    {"Balloon", {"obj_v_balloon"}, 1, false},
    {"BallExplose", {"ball_explose"}, 1, false},
    {"WaterDrop", {"water"}, 1, false},
    {"FlyText", {"fly_text"}, 1, false},
    {"WaterFall", {"water_fall"}, 1, false},
    {"CollectStar", {"collect_star"}, 1, false},
    {"CupDrop", {"cup_drop"}, 1, false},
    {"ObjVGlass", {"obj_v_glass"}, 1, false},
    {"BreakGlass", {"break_glass_1", "break_glass_2", "break_glass_3"}, 1, false},
    {"Teleport", {"teleport"}, 1, false},
    {"ObjVObj", {"obj_v_obj"}, 1, false},
    {"Boom", {"boom"}, 1, false},
    {"Spring", {"spring"}, 1, false},
    {"Slap", {"slap"}, 1, true},
    {"GirlLaugh", {"girl_laugh"}, 1, true},
    {"CatchedThief", {"stick_caught_thief"}, 1, true},
    {"Laugh", {"stick_laugh"}, 1, false},
    {"StickHurt", {"stick_hurt"}, 1, false},
    {"Whistle", {"stick_whistle"}, 0.8f, false},
    {"Alarm", {"alarm"}, 0.5f, false},
    {"Falling", {"falling"}, 1, false},
    {"Stick", {"stick_angry_1", "stick_angry_2", "stick_angry_3"}, 1, false},
    {"Chew", {"chew", "chew2", "chew3"}, 1, false},
    {"Snoring", {"snoring"}, 1, false},
    {"AnTao", {"an_tao_1", "an_tao_2", "an_tao_3"}, 1, false},
    {"DiTrenCo", {"di_tren_co"}, 1, false},
    {"NemDep", {"nem_dep"}, 1, false},
    {"TiengMuoi", {"tieng_muoi"}, 1, false},
    {"CupDrop2", {"cup_drop_2"}, 1, false},
    {"WaterDropHome", {"water_drop"}, 1, false},
    {"WaterFilling", {"water_filling"}, 1, false},
    {"GameOver", {"game_over"}, 1, false},
};

TEST_F(SoundManagerTest, StartUpTakesTheSettingsAndPlaysTheBackgroundMusic) {
  world.Frame(0.1f);
  EXPECT_EQ(SoundManager::Instance.get(), manager);
  // With nothing stored, the music switch reads as 1, so the music starts at full volume.
  EXPECT_EQ(EventsOf(music), (std::vector<std::string>{"play bg_music volume 1 loop"}));
  EXPECT_EQ(effects->volume(), 1);
  EXPECT_EQ(manager->sfxPitch, 1);
  EXPECT_EQ(manager->soundPitch, 1);
  // The order matters: levels are taken from the settings before the music starts, so its play
  // event already carries the right volume.
  EXPECT_EQ(manager->operations(), (std::vector<std::string>{"UpdatePitch", "BG"}));
  // The streamed text is evaluated only when the check fails, and then the list has a first
  // element.
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(SoundManagerTest, EveryEffectPlaysItsClipOnceAtItsLevel) {
  StartAndClear();
  for (const EffectRow& row : kEffects) {
    SCOPED_TRACE(row.operation);
    // The value 0.3 matches no level in the table. It also guarantees a volume event, since
    // setting a level that is already in place records none: Coin at volume 1 yields just its
    // one-shot in the prefab test.
    effects->SetVolume(0.3f);  // so that every operation has to set its own level
    // Removes the volume event that the line above has just caused, which would otherwise upset
    // the count.
    backend->ClearEvents();
    // CallMethod returns false for an unknown name, so a misspelt row stops the test here.
    ASSERT_TRUE(manager->CallMethod(row.operation));
    const std::vector<std::string> events = EventsOf(effects);
    // Two events are the volume change and the one-shot; a leading stop makes three. StarAppear
    // gives "volume 0.8" and then its one-shot, while Slap gives a stop first.
    ASSERT_EQ(events.size(), row.stopsFirst ? 3u : 2u);
    if (row.stopsFirst) {
      EXPECT_EQ(events.front(), "stop");
    }
    ASSERT_EQ(OneShots().size(), 1u);
    const AudioEvent shot = OneShots().front();
    EXPECT_TRUE(row.clips.contains(shot.clip)) << shot.clip;
    EXPECT_FLOAT_EQ(shot.value, row.level);
    EXPECT_FLOAT_EQ(effects->volume(), row.level);
    EXPECT_EQ(manager->operations().back(), row.operation);
  }
  EXPECT_TRUE(EventsOf(music).empty());
}

TEST_F(SoundManagerTest, WithEffectsOffEveryOperationIsSilentUntilSwitchedOn) {
  // Stored before the first frame, because start-up is what carries the switch to the channel.
  prefs->SaveSfx(0);
  StartAndClear();
  ASSERT_EQ(effects->volume(), 0);
  EXPECT_EQ(manager->sfxPitch, 0);
  for (const EffectRow& row : kEffects) manager->CallMethod(row.operation);
  for (const char* channelOperation : {"Dance", "PauseSound", "ContinueSound", "ContinueGameSound"})
    manager->CallMethod(channelOperation);
  EXPECT_EQ(effects->volume(), 0);
  // Operations may still reach the backend while effects are off. What counts is that each volume,
  // one-shot or play event on the effects channel has level 0.
  for (const AudioEvent& e : backend->events()) {
    if (e.source != effects->GetInstanceID()) continue;
    EXPECT_TRUE(e.kind != AudioEvent::Kind::Volume || e.value == 0) << e.ToString();
    if (e.kind == AudioEvent::Kind::OneShot || e.kind == AudioEvent::Kind::Play) {
      EXPECT_EQ(e.value, 0) << e.ToString();
    }
  }

  prefs->SaveSfx(1);
  // Saving the switch changes just the stored value; UpdatePitch reads it and raises the channel
  // from 0 to 1. After that an operation sets its own level again, as StarAppear shows with 0.8.
  manager->UpdatePitch();
  EXPECT_EQ(effects->volume(), 1);
  backend->ClearEvents();
  manager->StarAppear();
  EXPECT_EQ(EventsOf(effects), (std::vector<std::string>{"volume 0.8", "one-shot star_appear volume 0.8"}));
}

TEST_F(SoundManagerTest, MutedMusicStaysMutedWhateverIsAsked) {
  prefs->SaveSound(0);
  StartAndClear();
  EXPECT_EQ(music->volume(), 0);
  // On a channel at volume 0 this call must change nothing, so it leaves no volume event in the
  // list checked below.
  SoundManager::SetLevelUnlessMuted(music, 0.5f);
  manager->Ads();
  EXPECT_EQ(music->volume(), 0);
  // Muting does not block the change of clip: the dance music replaces the background music and
  // loops at volume 0.
  EXPECT_EQ(EventsOf(music), (std::vector<std::string>{"stop", "play dance_music volume 0 loop"}));

  prefs->SaveSound(1);
  manager->UpdatePitch();
  // The same call that was ignored above takes effect once UpdatePitch has lifted the mute.
  SoundManager::SetLevelUnlessMuted(music, 0.5f);
  EXPECT_EQ(music->volume(), 0.5f);
}

TEST_F(SoundManagerTest, ChewAndSnoringPlayEveryThirdCallAndEveryThirdWhistleIsLoud) {
  StartAndClear();
  std::vector<std::string> played;
  std::vector<float> whistleLevels;
  for (int call = 0; call < 4; ++call) {
    // Cleared on each pass so that OneShots returns this pass's sounds and earlier ones are not
    // counted again.
    backend->ClearEvents();
    manager->Chew();
    manager->Snoring();
    manager->Whistle();
    for (const AudioEvent& shot : OneShots()) {
      if (shot.clip == "stick_whistle") whistleLevels.push_back(shot.value);
      else played.push_back(shot.clip == "snoring" ? "snore" : "chew");
    }
  }
  EXPECT_EQ(played, (std::vector<std::string>{"chew", "snore", "chew", "snore"}));  // calls 1 and 4
  // Unlike the other two, Whistle plays on every call; calls 2 and 3 are merely quiet.
  EXPECT_EQ(whistleLevels, (std::vector<float>{0.8f, 0.1f, 0.1f, 0.8f}));
  // The counters grow on silent calls as well, which is what makes the fourth call play again.
  EXPECT_EQ(manager->chewCalls, 4);
  EXPECT_EQ(manager->snoringCalls, 4);
  EXPECT_EQ(manager->whistleRan, 4);
}

TEST_F(SoundManagerTest, GlassSoundsAreRateLimitedEachOnItsOwnClock) {
  // Both gaps are set to 0.3 seconds so that the frame times below fall clearly inside or outside
  // them.
  manager->breakGlassGap = 0.3f;
  manager->objVGlassGap = 0.3f;
  StartAndClear();
  manager->BreakGlass();
  world.Frame(0.1f);
  manager->BreakGlass();  // within the gap
  manager->ObjVGlass();   // its own limit has not started
  manager->ObjVGlass();
  // One BreakGlass from the first frame and one ObjVGlass from the second. The repeated BreakGlass
  // came after 0.1 seconds and the repeated ObjVGlass in the same frame, so both are dropped.
  EXPECT_EQ(OneShots().size(), 2u);
  // BreakGlass last played 0.45 seconds ago and ObjVGlass 0.35 seconds ago, both more than 0.3.
  world.Frame(0.35f);  // past both gaps
  manager->BreakGlass();
  manager->ObjVGlass();
  const std::vector<std::string> clips = OneShotClips();
  ASSERT_EQ(clips.size(), 4u);
  EXPECT_EQ(clips[1], "obj_v_glass");
  EXPECT_EQ(clips[3], "obj_v_glass");
  // A search limited to position 0 is a prefix test; which of the three variants was picked does
  // not matter.
  EXPECT_EQ(clips[2].rfind("break_glass_", 0), 0u) << clips[2];
}

TEST_F(SoundManagerTest, StickNeverRepeatsAGruntTwiceInARow) {
  StartAndClear();
  for (int i = 0; i < 200; ++i) manager->Stick();
  const std::vector<std::string> clips = OneShotClips();
  ASSERT_EQ(clips.size(), 200u);
  for (size_t i = 1; i < clips.size(); ++i) ASSERT_NE(clips[i], clips[i - 1]) << i;
  // All three grunts must turn up, so avoiding a repeat by swapping between just two would fail.
  EXPECT_EQ(std::set<std::string>(clips.begin(), clips.end()).size(), 3u);
}

TEST_F(SoundManagerTest, RandomStickGivesUpOnARangeThatHoldsOnlyTheLastPick) {
  const struct {
    // The upper bound is exclusive: 0..1 holds only 0, so after a 0 the call has to accept the
    // repeat. The empty range 4..4 and the reversed range 5..2 are expected to end at their lower
    // bound argument.
    int min, max, last, expected;
  } cases[] = {{0, 1, 0, 0}, {4, 4, 4, 4}, {0, 1, 2, 0}, {5, 2, -1, 5}};
  for (const auto& c : cases) {
    manager->lastStickGrunt = c.last;
    manager->RandomStick(c.min, c.max);
    EXPECT_EQ(manager->lastStickGrunt, c.expected) << c.min << ".." << c.max << " after " << c.last;
  }
  manager->lastStickGrunt = 1;
  manager->RandomStick(0, 2);
  // The range 0..2 holds 0 and 1, and 1 was the last pick, so 0 is the one possible result
  // whatever the seed.
  EXPECT_EQ(manager->lastStickGrunt, 0);
}

TEST_F(SoundManagerTest, PauseHaltsTheMusicInPlaceAndContinueResumesIt) {
  world.Frame(0.1f);
  world.Frame(1.0f);
  // Puts looping music on the effects channel, giving PauseSound something to stop there.
  manager->Dance();
  const double before = music->time();
  ASSERT_GT(before, 0.5);
  backend->ClearEvents();
  manager->PauseSound();
  EXPECT_EQ(EventsOf(effects), (std::vector<std::string>{"stop", "one-shot button volume 1"}));
  // The music is held by setting its pitch to 0, not by stopping it. It therefore still counts as
  // playing while its position stands still for the whole next second.
  EXPECT_EQ(EventsOf(music), (std::vector<std::string>{"pitch 0"}));
  world.Frame(1.0f);
  EXPECT_DOUBLE_EQ(music->time(), before);
  EXPECT_TRUE(music->isPlaying());
  manager->ContinueSound();
  world.Frame(0.5f);
  // Half a second of frame time moves the position by half a second, which shows that the pitch is
  // back at 1 and that playback did not restart.
  EXPECT_NEAR(music->time(), before + 0.5, 1e-6);
}

TEST_F(SoundManagerTest, ChannelOperations) {
  StartAndClear();
  effects->SetVolume(0.4f);
  backend->ClearEvents();
  // Dance uses the effects channel, whereas Ads plays the same clip on the music channel.
  manager->Dance();
  EXPECT_EQ(EventsOf(effects), (std::vector<std::string>{"volume 1", "play dance_music volume 1 loop"}));
  EXPECT_TRUE(effects->isPlaying());
  manager->StopSFX();
  EXPECT_FALSE(effects->isPlaying());
  // StopSFX leaves the clip on the channel, so it can be started again here; Stop below also
  // removes the clip.
  manager->ContinueGameSound();
  EXPECT_TRUE(effects->isPlaying());
  manager->Stop();
  EXPECT_TRUE(effects->clip().empty());
  EXPECT_FALSE(effects->isPlaying());
  manager->Ads();
  EXPECT_EQ(EventsOf(music).back(), "play dance_music volume 1 loop");
  manager->BG();
  EXPECT_EQ(EventsOf(music).back(), "play bg_music volume 1 loop");
  EXPECT_FALSE(manager->CallMethod("NoSuchSound"));
}

TEST_F(SoundManagerTest, AMissingClipIsReportedOnceAtStartUpAndOnlyItsOperationIsSilent) {
  // Replaced before the first frame, since the check for missing files runs at start-up.
  manager->coin = engine::AudioClip("coin_that_was_never_made");
  world.Frame(0.1f);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages.front().find("coin_that_was_never_made.wav"), std::string::npos) << messages.front();
  backend->ClearEvents();
  manager->Coin();
  manager->Coin();
  manager->ThrowBall();
  EXPECT_EQ(OneShotClips(), (std::vector<std::string>{"throw_ball"}));
  // Two calls to Coin with the missing clip add no further message; the one from start-up remains
  // the only one.
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(SoundManagerTest, WithoutChannelsOrShortClipListsEverythingIsQuietlySkipped) {
  // Cleared before the first frame so that start-up too runs without channels.
  manager->sound = nullptr;
  manager->sfx = nullptr;
  world.Frame(0.1f);
  // The result says that the operation exists, not that a sound was played.
  for (const EffectRow& row : kEffects) EXPECT_TRUE(manager->CallMethod(row.operation));
  for (const char* op : {"Dance", "StopSFX", "Stop", "PauseSound", "ContinueSound", "ContinueGameSound", "Ads"})
    EXPECT_TRUE(manager->CallMethod(op));
  EXPECT_TRUE(backend->events().empty());

  manager->sfx = effects;
  manager->stickAudio.resize(2);  // no hurt, no whistle
  manager->StickHurt();
  manager->Whistle();
  manager->Laugh();
  // With two entries left in the list, Laugh still finds its clip, while StickHurt and Whistle
  // find none and play nothing.
  EXPECT_EQ(OneShotClips(), (std::vector<std::string>{"stick_laugh"}));
}

TEST_F(SoundManagerTest, ASeedReplaysTheSameVariants) {
  StartAndClear();
  auto playSome = [this] {
    backend->ClearEvents();
    for (int i = 0; i < 20; ++i) {
      manager->BallBounce();
      manager->AnTao();
      manager->Stick();
    }
    return OneShotClips();
  };
  engine::Random::InitState(42);
  // The next grunt depends on the previous one as well as on the generator, so both have to be put
  // back before the replay. Restoring the seed alone could change the first pick and everything
  // after it.
  const int lastPick = manager->lastStickGrunt;
  const std::vector<std::string> first = playSome();
  engine::Random::InitState(42);
  manager->lastStickGrunt = lastPick;
  EXPECT_EQ(playSome(), first);
}

// The default clip of every field is a file of the shipped set, and the set has no file that the
// manager does not use.
TEST_F(SoundManagerTest, DefaultClipsAreExactlyTheShippedSet) {
  ClipNameCollector collector;
  // Visit hands the manager's fields to the collector, so a newly visited clip field is covered
  // without changing this test.
  manager->Visit(collector);
  const std::set<std::string> used(collector.names().begin(), collector.names().end());
  std::ifstream in(kSounds / "sounds.json");
  const nlohmann::json index = nlohmann::json::parse(in);
  std::set<std::string> shipped;
  for (const auto& [name, clip] : index.at("clips").items())
    for (const auto& file : clip.at("files")) shipped.insert(std::filesystem::path(file.get<std::string>()).stem().string());
  EXPECT_EQ(used, shipped);
  // The set merges equal names, so equal sizes mean that no name was collected twice.
  EXPECT_EQ(collector.names().size(), used.size()) << "two fields play the same file";
}

TEST(SoundManagerPrefab, PlaysTheMusicOnItsMusicChannelAndEffectsOnTheOther) {
  engine::PlayerPrefs::OpenInMemory();
  std::vector<std::string> messages;
  const engine::LogSink previous = engine::SetLogSink([&](engine::LogLevel, std::string_view m) { messages.emplace_back(m); });
  {
    auto backend = std::make_shared<engine::NullAudioBackend>();
    engine::World world;
    world.AddSystem<engine::AudioSystem>(backend, kSounds);
    engine::GameObject* prefab = engine::Resources::LoadPrefab("SoundManager");
    ASSERT_NE(prefab, nullptr);
    world.Instantiate(prefab);
    world.Frame(0.1f);
    SoundManager* manager = SoundManager::Instance;
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->sound.get(), nullptr);
    ASSERT_NE(manager->sfx.get(), nullptr);
    EXPECT_EQ(manager->sound->output(), engine::AudioBus::Music);
    manager->Coin();
    std::vector<std::string> events;
    for (const AudioEvent& e : backend->events()) events.push_back(e.ToString());
    // Coin adds no volume event because the channel is already at level 1.
    EXPECT_EQ(events, (std::vector<std::string>{"play bg_music volume 1 loop", "one-shot coin volume 1"}));
    engine::Resources::UnloadAll();
  }
  engine::SetLogSink(previous);
  engine::PlayerPrefs::Close();
  EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
}  // namespace game
