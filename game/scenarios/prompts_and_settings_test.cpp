// The prompts between levels and the settings screen, played through the shipped scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/haptics.h"
#include "engine/platform/open_url.h"
#include "engine/platform/settings.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_keys.h"
#include "game/scenarios/testing/played_game.h"
#include "game/screens/rate_panel.h"
#include "game/screens/version_update.h"

namespace game {
namespace {

using testing::Game;
using testing::Ints;

// Links the game opens, noted instead of opened.
struct OpenedLinks {
  // The constructor swaps in a spawner that appends to links, and keeps the one it replaced. links
  // is declared before previous, so the list already exists when the initialiser of previous
  // installs the lambda. The lambda holds this, so the object must stay where it was built.
  OpenedLinks()
      : previous(engine::SetUrlSpawner([this](const std::string& url) {
          links.push_back(url);
          return true;
        })) {}
  // Puts the earlier spawner back; otherwise a later link would call a lambda whose object is
  // gone.
  ~OpenedLinks() { engine::SetUrlSpawner(previous); }
  std::vector<std::string> links;
  engine::UrlSpawner previous;
};

// Lookups on top of the played game. Paths given to Object and Shown start below the canvas
// ("RatePanel/Card/OK"), while those given to Text start with "Canvas/".
struct PromptGame : Game {
  using Game::Game;
  // The results of both Find calls are dereferenced unchecked, so the path must exist in the
  // scene; the object itself may be hidden.
  engine::GameObject& Object(const std::string& underCanvas) const {
    return *session->world().Find("Canvas")->transform()->Find(underCanvas)->gameObject();
  }
  // Asks for the hierarchy state, so an object that is switched on under a hidden parent counts as
  // not shown.
  bool Shown(const std::string& underCanvas) const { return Object(underCanvas).activeInHierarchy(); }
  // The fallback of -1 tells a setting that was never stored from one stored as 0.
  int Int(const char* key) const { return engine::PlayerPrefs::GetInt(key, -1); }
  // After level 5 of a fresh install the rating prompt opens instead of level 6.
  RatePanel& OpenRating() {
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a reference.
    EXPECT_TRUE(session->StartLevel("Normal/Level 5"));
    session->RunFrames(2);
    app().NextLevel();
    session->RunFrames(2);
    return *dynamic_cast<RatePanel*>(app().ratePanel.get());
  }
  // Gives the sprites in the order of listStar, so one comparison checks both how many stars are
  // lit and which ones.
  std::vector<std::string> StarSprites(const RatePanel& rate) const {
    std::vector<std::string> sprites;
    for (const auto& star : rate.listStar) sprites.push_back(star->sprite);
    return sprites;
  }
};

// Five is pressed before two to show that a lower choice puts stars out again: the row ends as two
// full and three empty. The OK button is held by reference, so the same variable shows its state
// before and after the presses.
TEST(PromptsTest, StarsLightUpToTheOneChosenAndOkStaysDeadUntilThen) {
  PromptGame game;
  RatePanel& rate = game.OpenRating();
  ASSERT_TRUE(rate.gameObject()->activeSelf());
  EXPECT_EQ(game.Dump()["screen"], "endchapter");
  const std::string on = "ui/star_full", off = "ui/star_empty";
  EXPECT_EQ(game.StarSprites(rate), std::vector<std::string>(5, off));
  const engine::Button& ok = *game.Object("RatePanel/Card/OK").GetComponent<engine::Button>();
  EXPECT_FALSE(ok.interactable);
  game.Press("RatePanel.OnClickStar5");
  game.Press("RatePanel.OnClickStar2");
  EXPECT_EQ(game.StarSprites(rate), (std::vector<std::string>{on, on, off, off, off}));
  EXPECT_EQ(rate.numberRate, 2);
  EXPECT_TRUE(ok.interactable);
}

// Three stars then five light all five; OK opens the store page, stores the rating and thanks.
TEST(PromptsTest, RatingFiveStoresItOpensTheStorePageAndThanks) {
  // The current level is stored as 5 beforehand, and the last check expects level 6 once the
  // thanks are closed.
  PromptGame game(Ints({{PrefKeys::kCurrentLevel, 5}}));
  // Declared after the game, so it is destroyed first and the earlier spawner is back before the
  // game is torn down.
  OpenedLinks opened;
  RatePanel& rate = game.OpenRating();
  game.Press("RatePanel.OnClickStar3");
  game.Press("RatePanel.OnClickStar5");
  EXPECT_EQ(game.StarSprites(rate), std::vector<std::string>(5, "ui/star_full"));
  game.Press("RatePanel.OnClickRate");
  EXPECT_EQ(game.Int(PrefKeys::kRate), 5);
  // Comparing whole lists also proves that the page was opened exactly once.
  EXPECT_EQ(opened.links, std::vector<std::string>{engine::Settings::Current().storePageUrl()});
  EXPECT_FALSE(rate.gameObject()->activeSelf());
  EXPECT_TRUE(game.Shown("ThankPanel"));
  game.Press("ThankPanel.Deactive");
  game.session->RunSeconds(0.5f);
  EXPECT_FALSE(game.Shown("ThankPanel"));
  EXPECT_TRUE(game.Playing(6)) << "the level after the prompt follows";
}

// Four is the highest rating below five, so this pins the boundary: the rating is stored just the
// same, but no link is noted.
TEST(PromptsTest, ALowerRatingOpensNoStorePage) {
  PromptGame game;
  OpenedLinks opened;
  game.OpenRating();
  game.Press("RatePanel.OnClickStar4");
  game.Press("RatePanel.OnClickRate");
  EXPECT_EQ(game.Int(PrefKeys::kRate), 4);
  EXPECT_TRUE(opened.links.empty());
}

// The back key on the home screen opens the quit prompt with the minutes played (in English:
// no language table is loaded); back again closes it; its QUIT ends the game.
TEST(PromptsTest, TheQuitPromptTellsTheMinutesPlayedAndQuits) {
  PromptGame game;
  // 125 seconds are two minutes and five seconds; the prompt tells whole minutes, so the text
  // reads 2.
  game.session->RunSeconds(125);
  game.Back();
  EXPECT_EQ(game.Dump()["screen"], "quit");
  EXPECT_EQ(game.Text("Canvas/Exit/Card/Body"), "You have played for 2 minutes.\nLeave the game now?");
  game.Back();
  EXPECT_EQ(game.Dump()["screen"], "home");
  // The screen name is checked right after the key, but the panel only after half a second of game
  // time, which leaves room for it to close.
  game.session->RunSeconds(0.5f);
  EXPECT_FALSE(game.Shown("Exit"));
  game.Back();
  ASSERT_TRUE(game.Shown("Exit"));
  game.Press("Exit.Quit");
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  // The quit request is read and withdrawn through static calls rather than through this game, so
  // it is cleared here to keep it from reaching later tests in the same process.
  engine::Application::CancelQuit();
}

// Only levels 1 and 12 have stored stars, so the count is 3 + 2 = 5, and the levels between them
// add nothing. The total of 36 is twelve levels of three stars.
TEST(PromptsTest, TheNextChapterPromptOpensTheChapterWithTheStarsOfTheLastOne) {
  PromptGame game(Ints({{PrefKeys::StarLevel(1), 3}, {PrefKeys::StarLevel(12), 2}}));
  ASSERT_TRUE(game.session->StartLevel("Normal/Level 12"));
  game.session->RunFrames(2);
  game.app().NextLevel();
  game.session->RunFrames(3);
  ASSERT_TRUE(game.Shown("NotiNextChapter"));
  // A value of 0 rather than -1 shows that the key has been stored by the time the prompt is up,
  // before its button is pressed.
  EXPECT_EQ(game.Int("Chapter2"), 0);
  EXPECT_EQ(game.Text("Canvas/NotiNextChapter/Card/Finished"), "You've finished <color=#F05F0C>CHAPTER 1</color>");
  EXPECT_EQ(game.Text("Canvas/NotiNextChapter/Card/Next"), "Welecome to <color=#F05F0C>CHAPTER 2</color>");
  EXPECT_EQ(game.Text("Canvas/NotiNextChapter/Card/Stars/Count"), "5/36");
  // The button is pressed with 12 stored as the current level, and level 13 is expected to follow.
  engine::PlayerPrefs::SetInt(PrefKeys::kCurrentLevel, 12);
  game.Press("NotiNextChapter.OnClickStartNowBtn");
  game.session->RunSeconds(0.5f);
  EXPECT_TRUE(game.Playing(13));
}

TEST(PromptsTest, AfterTheLastLevelComingSoonLeadsHome) {
  PromptGame game;
  ASSERT_TRUE(game.session->StartLevel("Normal/Level 12"));
  game.session->RunFrames(2);
  // Level 12 is the one really loaded. Overwriting the round's number makes NextLevel treat it as
  // the last level, without playing up to 180.
  game.round().currentLevel = 180;
  game.app().NextLevel();
  game.session->RunFrames(2);
  ASSERT_TRUE(game.Shown("NotiComingSoon"));
  EXPECT_EQ(game.Dump()["screen"], "endchapter");
  game.Press("NotiComingSoon.OnClickOkButton");
  game.session->RunSeconds(0.5f);
  EXPECT_FALSE(game.Shown("NotiComingSoon"));
  EXPECT_EQ(game.Dump()["screen"], "home");
}

TEST(PromptsTest, TheVersionNoticeComparesDottedVersions) {
  struct Case {
    const char* version;
    int weekly;
    bool update, newer;
  };
  // The cases below keep pointers into this string, so it has to outlive the loop.
  const std::string own(engine::Application::version());
  PromptGame game;
  engine::GameObject* notice = engine::GameObject::Create("Notice");
  auto* version = notice->AddComponent<VersionUpdate>();
  version->updateText = engine::GameObject::Create("Update", notice->transform());
  version->newVersionText = engine::GameObject::Create("New", notice->transform());
  // The game's own version shows the reminder only when the weekly setting is 1. A newer one
  // (99.0) shows the other text and keeps the reminder hidden even with the setting at 1. An older
  // one (0.0.1) with the setting at 0 shows neither.
  for (const Case& c : {Case{own.c_str(), 0, false, false}, Case{own.c_str(), 1, true, false}, Case{"99.0", 1, false, true},
                        Case{"0.0.1", 0, false, false}}) {
    engine::PlayerPrefs::SetInt(PrefKeys::kUpdateEveryWeek, c.weekly);
    version->UpdateVersion(c.version);
    EXPECT_EQ(version->updateText->activeSelf(), c.update) << c.version << " " << c.weekly;
    EXPECT_EQ(version->newVersionText->activeSelf(), c.newer) << c.version << " " << c.weekly;
  }
  // The last case left both texts hidden, so left as they were means still hidden. The string is
  // kept in tmpVersion all the same.
  version->UpdateVersion("not a version");
  EXPECT_TRUE(version->updateText->activeSelf() == false && version->newVersionText->activeSelf() == false)
      << "left as it was";
  EXPECT_EQ(version->tmpVersion, "not a version");
}

// The settings screen is opened in the constructor, so stored values that it should start from
// must be passed in as prefs. A test that changes something else before the screen opens has to
// use PromptGame and press the button itself.
struct SettingsGame : PromptGame {
  explicit SettingsGame(const ReplayPrefs& prefs = {}) : PromptGame(prefs) {
    Press("HomeController.OnClickSettingButton");
  }
  std::string Caption(const char* row) const { return Text(std::string("Canvas/Setting/Switches/") + row + "/Caption"); }
  bool OnShown(const char* row) const { return Shown(std::string("Setting/Switches/") + row + "/On"); }
};

// Nothing is stored beforehand, so this fixes the defaults: a missing setting reads as on.
TEST(SettingsTest, AFreshInstallShowsEverySwitchOn) {
  SettingsGame game;
  EXPECT_EQ(game.Dump()["screen"], "setting");
  EXPECT_EQ(game.Caption("Music"), "MUSIC: ON");
  EXPECT_EQ(game.Caption("Sound"), "SOUND: ON");
  EXPECT_EQ(game.Caption("Vibration"), "VIBRA: ON");
  for (const char* row : {"Music", "Sound", "Vibration"}) EXPECT_TRUE(game.OnShown(row)) << row;
  EXPECT_EQ(game.Text("Canvas/Setting/Version"), "VERSION: " + std::string(engine::Application::version()));
  game.Back();
  EXPECT_EQ(game.Dump()["screen"], "home");
  EXPECT_FALSE(game.Shown("Setting"));
}

// Music muted at start: the off face shows; pressing it stores the setting and brings the
// music back at once; pressing the on face mutes it again.
TEST(SettingsTest, MusicOffThenOnStoresItAndSetsTheVolume) {
  // The keys and the captions are crossed: kSound and the sound source belong to the Music row,
  // while kSfx and the sfx source belong to the Sound row.
  SettingsGame game(Ints({{PrefKeys::kSound, 0}}));
  SoundManager& sounds = *SoundManager::Instance;
  EXPECT_EQ(game.Caption("Music"), "MUSIC: OFF");
  EXPECT_FALSE(game.OnShown("Music"));
  // The handler is named after the face being pressed, not the result: pressing the off face turns
  // the music on, and pressing the on face turns it off.
  game.Press("SettingPanel.OnClickMusicOffButton");
  EXPECT_EQ(game.Int(PrefKeys::kSound), 1);
  EXPECT_EQ(sounds.sound->volume(), 1);
  EXPECT_EQ(game.Caption("Music"), "MUSIC: ON");
  EXPECT_TRUE(game.OnShown("Music"));
  game.Press("SettingPanel.OnClickMusicOnButton");
  EXPECT_EQ(game.Int(PrefKeys::kSound), 0);
  EXPECT_EQ(sounds.sound->volume(), 0);
  game.Press("SettingPanel.OnClickSoundOnButton");
  EXPECT_EQ(game.Int(PrefKeys::kSfx), 0);
  EXPECT_EQ(sounds.sfx->volume(), 0);
  EXPECT_EQ(game.Caption("Sound"), "SOUND: OFF");
}

TEST(SettingsTest, HalfVolumeMusicStillReadsOn) {
  PromptGame game;
  // The volume is set before the screen opens, which is why this test starts from PromptGame.
  SoundManager::Instance->sound->SetVolume(0.5f);
  game.Press("HomeController.OnClickSettingButton");
  EXPECT_EQ(game.Text("Canvas/Setting/Switches/Music/Caption"), "MUSIC: ON");
}

// Vibration twice returns to on; turning it on gives a short rumble where something rumbles.
TEST(SettingsTest, VibrationTwiceReturnsToOnAndRumblesWhenTurnedOn) {
  SettingsGame game;
  std::vector<int> rumbles;
  // The lambda writes to the local list, so the earlier rumbler must be put back before the test
  // ends.
  engine::Haptics::Rumbler previous = engine::Haptics::SetRumbler([&rumbles](int ms) {
    rumbles.push_back(ms);
    return true;
  });
  // The Noti handlers drive the vibration setting. Turning it off must not rumble; turning it on
  // must do so once.
  game.Press("SettingPanel.OnClickNotiOnButton");
  EXPECT_EQ(game.Int(PrefKeys::kVibra), 0);
  EXPECT_EQ(game.Caption("Vibration"), "VIBRA: OFF");
  EXPECT_TRUE(rumbles.empty());
  game.Press("SettingPanel.OnClickNotiOffButton");
  EXPECT_EQ(game.Int(PrefKeys::kVibra), 1);
  EXPECT_EQ(game.Caption("Vibration"), "VIBRA: ON");
  EXPECT_EQ(rumbles.size(), 1u);
  engine::Haptics::SetRumbler(std::move(previous));
}

TEST(SettingsTest, TheTestSwitchFlipsAndTintsRed) {
  SettingsGame game;
  // A reference to the image's own colour, so the checks after each press read the current tint.
  // Green at 0 gives the red, and green back at 1 removes it.
  auto& tint = game.Object("Setting/Test").GetComponent<engine::Image>()->colour;
  game.Press("SettingPanel.OnClickTestBtn");
  EXPECT_TRUE(game.app().isTest);
  EXPECT_EQ(tint.g, 0);
  game.Press("SettingPanel.OnClickTestBtn");
  EXPECT_FALSE(game.app().isTest);
  EXPECT_EQ(tint.g, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(PromptsTest, TheHomeScreenRemindsOfTheUpdateWhenTheGameComesBack) {
  testing::Game game(testing::Ints({{PrefKeys::kUpdateEveryWeek, 1}}));
  engine::Transform* notice = game.session->world().Find("Canvas")->transform()->Find("Home/Mid/Version/Update");
  ASSERT_NE(notice, nullptr);
  // The reminder is due from the start, since the weekly setting is stored as 1, yet it stays
  // hidden until focus has been lost and regained.
  EXPECT_FALSE(notice->gameObject()->activeSelf());
  game.session->world().SetApplicationFocus(false);
  game.session->world().SetApplicationFocus(true);
  EXPECT_TRUE(notice->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The pause panel's switches animate while the round stands still and set the same settings.
TEST(SettingsTest, ThePausePanelsMusicSwitchWorksWhileTheRoundIsPaused) {
  testing::Game game;
  ASSERT_TRUE(game.session->StartLevel("Normal/Level 1"));
  game.session->RunSeconds(0.5f);
  game.app().OnClickPauseButton();
  game.session->RunFrames(2);
  // On this panel the Sound handlers switch the music, stored under kSound. They too are named
  // after the face pressed, so SoundOn stores 0 and silences it.
  game.Press("PausePanel.OnClickSoundOn");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kSound, -1), 0);
  EXPECT_EQ(SoundManager::Instance->sound->volume(), 0);
  game.Press("PausePanel.OnClickSoundOff");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kSound, -1), 1);
  EXPECT_EQ(SoundManager::Instance->sound->volume(), 1);
}

}  // namespace
}  // namespace game
