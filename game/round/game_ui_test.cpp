/*
 * Plays rounds with a HUD attached and reads back its counters, icons, texts and badge, then
 * follows the skip button through a cancelled and a completed advert. Play starts a round and sets
 * it up; a test that changes the map afterwards calls SetUp again if the change has to show at
 * once. The skip tests hold back the advert's answer, so they can look at the round while it
 * waits.
 */
#include "game/round/game_ui.h"

#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_info1.h"
#include "game/round/testing/level_fixture.h"
#include "game/services/scripted_ads_service.h"
#include "game/shop/sprite_manager.h"

namespace game {
namespace {

using testing::MakeTemplate;
using testing::RoundScene;

struct HudScene : RoundScene {
  GameUI* hud = AddHud();

  // Stored levels, skips and premium flags start empty in each scene.
  HudScene() { engine::PlayerPrefs::OpenInMemory(); }

  LevelMap* Play(MODE mode, int balls, int level = 1) {
    // The map is returned so that a test can change its goals.
    LevelMap* map = StartRound(MakeTemplate(world, mode, balls), level);
    round->SetUp(LevelData(level));
    return map;
  }
  bool CounterShown(MODE mode) const {
    // Reads the parent, because that is what the HUD switches; the text's own flag would not show
    // the difference.
    return hud->listModeText[static_cast<size_t>(mode)]->transform()->parent()->gameObject()->activeSelf();
  }
  std::string Counter(MODE mode) const { return hud->listModeText[static_cast<size_t>(mode)]->text; }
  int SlotsShown() const {
    int shown = 0;
    // Each active slot adds 1, since true converts to 1 in the sum.
    for (engine::Transform* slot : hud->listBallUI->transform()->children()) shown += slot->gameObject()->activeSelf();
    return shown;
  }
  float IconAlpha(int i) const { return hud->listImgBall[static_cast<size_t>(i)]->color().a; }
  bool CounterPulsing(MODE mode) const {
    return hud->listModeText[static_cast<size_t>(mode)]->GetComponent<engine::Animator>()->IsInState("ScaleTextAnim");
  }
};

TEST(GameUITest, ACupLevelCountsItsCupsFromZero) {
  HudScene scene;
  LevelMap* map = scene.Play(MODE::MODE1, 3);
  map->numberOfCup = 3;
  // Play has already written the counter with the template's goal, so the new goal of 3 needs
  // another set-up to read "0/3".
  scene.round->SetUp(LevelData(1));
  EXPECT_EQ(scene.Counter(MODE::MODE1), "0/3");
  EXPECT_TRUE(scene.CounterShown(MODE::MODE1));
  for (MODE other : {MODE::MODE2, MODE::MODE3, MODE::MODE4, MODE::MODE5, MODE::MODE6})
    EXPECT_FALSE(scene.CounterShown(other)) << ToString(other);
  scene.round->SetCurrentCupSuccess(1);
  // Two cups out of three: the counter moves but the round must go on.
  scene.round->SetCurrentCupSuccess(2);
  EXPECT_EQ(scene.Counter(MODE::MODE1), "2/3");
  EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing);
  EXPECT_EQ(scene.hud->levelText->text, "LEVEL 1");
}

TEST(GameUITest, EachCounterOfAGoalLevelPulsesWhenItChanges) {
  HudScene scene;
  LevelMap* map = scene.Play(MODE::MODE2, 2);
  // No new set-up here: the total is taken from the map when a star is counted, so the text
  // becomes "1/3".
  map->numberOfStar = 3;
  scene.round->SetCurrentStarCollected(1);
  EXPECT_EQ(scene.Counter(MODE::MODE2), "1/3") << "the star counter changes before the win check";
  EXPECT_TRUE(scene.CounterPulsing(MODE::MODE2));
}

TEST(GameUITest, AFollowTheBallMapShowsNoLevelNumberAndNoCounter) {
  HudScene scene;
  // Leaves a visible MODE1 counter behind, which the MODE6 round then has to hide.
  scene.Play(MODE::MODE1, 2);
  scene.Play(MODE::MODE6, 2);
  EXPECT_FALSE(scene.hud->levelText->gameObject()->activeSelf());
  for (int mode = 0; mode < GameUI::kModes; ++mode)
    EXPECT_FALSE(scene.CounterShown(static_cast<MODE>(mode))) << "not even the last round's, mode " << mode;
  scene.Play(MODE::MODE1, 2);
  EXPECT_TRUE(scene.hud->levelText->gameObject()->activeSelf()) << "the next round shows it again";
}

TEST(GameUITest, AHudAuthoredWithShortListsShowsWhatItHas) {
  HudScene scene;
  // Two entries cover MODE1 and MODE2 only, so the MODE3 round below finds no counter.
  scene.hud->listModeText.resize(2);
  scene.hud->listImgBall.resize(1);
  scene.Play(MODE::MODE3, 3);
  EXPECT_EQ(scene.hud->currentModeText.get(), nullptr);
  // The first ball has the one remaining icon and the second has none, so the second throw is the
  // one that meets a gap. Each run of 0.5 s is long enough for the ball counter to advance.
  scene.round->ActiveNextBall();
  scene.Run(0.5f);
  scene.round->ActiveNextBall();
  scene.Run(0.5f);
  EXPECT_EQ(scene.round->currentBall, 2) << "the round goes on without the missing icons";
}

TEST(GameUITest, BallIconsOnePerBallExceptOnTimedMaps) {
  struct Case {
    MODE mode;
    int balls;
    int icons;
  };
  // One icon per ball up to five, so 7 balls show 5. The timed modes show none, whatever their
  // ball count.
  for (const Case& c : {Case{MODE::MODE1, 3, 3}, Case{MODE::MODE3, 5, 5}, Case{MODE::MODE4, 3, 0},
                        Case{MODE::MODE5, 2, 0}, Case{MODE::MODE1, 7, 5}}) {
    HudScene scene;
    scene.Play(MODE::MODE1, 5);  // a previous round that showed every icon
    scene.Play(c.mode, c.balls);
    EXPECT_EQ(scene.SlotsShown(), c.icons) << ToString(c.mode) << " with " << c.balls << " balls";
  }
}

TEST(GameUITest, ThrownBallsDimTheirIconsAndARevivedOneComesBack) {
  HudScene scene;
  scene.Play(MODE::MODE1, 3);
  scene.Run(0.3f);
  for (int i = 0; i < 3; ++i) {
    scene.round->ActiveNextBall();
    scene.Run(0.3f);
  }
  // A used icon is not hidden but faded to an alpha of 35 out of 255, about 0.14.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(scene.IconAlpha(i), 35 / 255.0f, 1e-3) << "icon " << i;
  // Continuing gives back the last of the three balls, so the icon at index 2 is the one that
  // returns to full alpha.
  scene.round->UpDateBallContinue();
  EXPECT_FLOAT_EQ(scene.IconAlpha(2), 1);
  scene.Play(MODE::MODE1, 3);
  EXPECT_FLOAT_EQ(scene.IconAlpha(0), 1) << "a new round starts with full icons";
}

TEST(GameUITest, IconsWearTheEquippedBallSkin) {
  HudScene scene;
  auto* skins = scene.world.CreateObject("SpriteManager")->AddComponent<SpriteManager>();
  // Skins are picked by index from 0, so skin 1 is the second name.
  skins->listBall = {"balls/ball_classic_red", "balls/ball_soccer"};
  scene.round->currentSkin = 1;
  LevelMap* map = scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 2));
  scene.round->currentSkin = 1;  // the template set-up copies the stored skin; keep ours
  map->numberOfBall = 2;
  // Only the HUD is set up again, because it reads the skin and the ball count at this moment.
  scene.hud->SetUp(LevelData(1));
  EXPECT_EQ(scene.hud->listImgBall[0]->overrideSprite, "balls/ball_soccer");
}

TEST(GameUITest, ShootingMapsNameTheirTarget) {
  for (bool bottles : {true, false}) {
    HudScene scene;
    scene.hud->bottleMode5 = "props/bottle";
    scene.hud->glassMode5 = "props/glass";
    LevelMap* map = scene.StartRound(MakeTemplate(scene.world, MODE::MODE5, 1));
    // Title, picture and goal are all read during the set-up below, so the map has to be changed
    // before it.
    map->useBottle = bottles;
    map->Challenge_TotalTargetBottle = 12;
    scene.hud->SetUp(LevelData(4));
    EXPECT_EQ(scene.hud->nameMode5Text->text, bottles ? "SHOT THE BOTTLE" : "SHOT THE GLASS");
    EXPECT_EQ(scene.hud->showImgMode5->sprite, bottles ? "props/bottle" : "props/glass");
    EXPECT_EQ(scene.Counter(MODE::MODE5), "0/12");
  }
}

TEST(GameUITest, ThePremiumBadgeShowsOnlyInPremiumChapters) {
  for (int premium : {0, 1}) {
    HudScene scene;
    // The badge follows the stored flag of the host's current chapter. Chapter 7 is used both
    // times, once with the flag at 0 and once at 1, so the chapter number alone cannot decide it.
    scene.app->currentChapter = 7;
    engine::PlayerPrefs::SetInt("ChapterPremium7", premium);
    scene.Play(MODE::MODE1, 1, 80);
    EXPECT_EQ(scene.hud->premiumImg->gameObject()->activeSelf(), premium == 1);
  }
}

// The skip button during a won round's celebration, with a scripted advert service.
struct SkipScene : HudScene {
  ScriptedAdsService* ads = nullptr;
  // Created after HudScene's constructor has opened the preferences in memory, as base classes are
  // built before members.
  PrefInfo1* store = world.CreateObject("PrefInfo1")->AddComponent<PrefInfo1>();
  std::unique_ptr<AdsService> previous;

  SkipScene() {
    auto service = std::make_unique<ScriptedAdsService>();
    // Keeps the advert open until a test calls FinishRewarded, so the waiting state in between can
    // be checked.
    service->answerRewardedAtOnce = false;
    ads = service.get();
    previous = AdsService::SetInstance(std::move(service));
  }
  // Restores the earlier service, so the scripted one does not outlive its scene as the current
  // instance.
  ~SkipScene() { AdsService::SetInstance(std::move(previous)); }
};

TEST(GameUITest, ASkipWhoseAdvertIsCancelledLeavesTheRoundRunning) {
  SkipScene scene;
  scene.Play(MODE::MODE1, 3, 5);
  scene.hud->SkipLevelIngame();
  EXPECT_TRUE(scene.round->isWaiting) << "the win sequence waits for the advert";
  ASSERT_TRUE(scene.ads->FinishRewarded(false));
  EXPECT_FALSE(scene.round->isWaiting);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::Playing);
  EXPECT_EQ(scene.store->GetStateLevel(5), PrefInfo1::kLevelNone);
  EXPECT_EQ(scene.store->GetTotalSkipLevel(), 0);
  // A hold left in place or a round already ended by the cancelled skip would show up here.
  scene.round->SetCurrentCupSuccess(1);
  EXPECT_EQ(scene.round->GameState, GAMESTATE::EndGame) << "the round can still be won";
}

TEST(GameUITest, AWatchedSkipAdvertMarksTheLevelSkippedOnce) {
  SkipScene scene;
  // The second pass finds the level already marked as skipped. Log entry, reward and move to the
  // next level happen on both passes and count 2, while the skip total stays at 1.
  for (int attempt = 0; attempt < 2; ++attempt) {
    scene.Play(MODE::MODE1, 3, 5);
    scene.hud->SkipLevelIngame();
    ASSERT_TRUE(scene.ads->FinishRewarded(true));
    EXPECT_FALSE(scene.round->isWaiting);
  }
  EXPECT_EQ(scene.store->GetStateLevel(5), PrefInfo1::kLevelSkipped);
  EXPECT_EQ(scene.store->GetTotalSkipLevel(), 1) << "skipping the same level again adds no skip";
  EXPECT_EQ(scene.store->GetCurrentLevel(), 5);
  EXPECT_EQ(scene.ads->Count("LogEvent skip_level_005"), 2);
  EXPECT_EQ(scene.app->Count("SetRewardUser"), 2);
  EXPECT_EQ(scene.app->Count("NextLevel"), 2);
}

TEST(GameUITest, SkippingAWonLevelKeepsItWonAndCountsNoSkip) {
  SkipScene scene;
  scene.Play(MODE::MODE1, 3, 5);
  scene.round->SetCurrentCupSuccess(1);
  // The win is stored as soon as the cup counts, before any time passes, so the skip below meets a
  // level that is already won.
  ASSERT_EQ(scene.store->GetStateLevel(5), PrefInfo1::kLevelWon);
  scene.hud->SkipLevelIngame();
  ASSERT_TRUE(scene.ads->FinishRewarded(true));
  // The skip still asks to save the level as skipped; the store must keep the better result.
  EXPECT_EQ(scene.store->GetStateLevel(5), PrefInfo1::kLevelWon);
  EXPECT_EQ(scene.store->GetTotalSkipLevel(), 0);
}

}  // namespace
}  // namespace game
