// The premium chapter prompt played through the shipped scene: its countdown, the free unlock
// after the wait, the advert that opens it now, and our own advert when no video can be had.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/scenarios/testing/played_game.h"
#include "game/screens/noti_buy_chapter.h"
#include "game/services/desktop_ads_service.h"
#include "game/services/headless_advert_presenter.h"

namespace game {
namespace {

using testing::Game;
using testing::Ints;

constexpr const char* kCountdown = "Canvas/NotiBuyChapter/Card/Countdown/Time";

TEST(PremiumChapterTest, TheCountdownReadsHoursMinutesAndSecondsInTheHighlightColour) {
  struct Case {
    float seconds;
    const char* shown;
  };
  for (const Case& c : {Case{60, "00:01:00"}, Case{3725, "01:02:05"}, Case{59.6f, "00:00:59"}, Case{0, "00:00:00"},
                        Case{36000, "10:00:00"}})
    EXPECT_EQ(NotiBuyChapter::CountdownText(c.seconds), std::string("<color=#F05F0C>") + c.shown + "</color>")
        << c.seconds;
}

struct PremiumGame : Game {
  explicit PremiumGame(ReplayPrefs prefs = Ints({{PrefKeys::kCurrentLevel, 60}})) : Game(prefs) {}
  NotiBuyChapter& prompt() const { return dynamic_cast<NotiBuyChapter&>(*app().notiBuyChapter); }
  bool Open() const { return prompt().gameObject()->activeSelf(); }
  // The game goes to the background for `seconds` and comes back.
  void Refocus(double seconds) {
    session->world().SetApplicationFocus(false);
    Play({ReplayClock{seconds}});
    session->world().SetApplicationFocus(true);
  }
  int State(int chapter) const { return PrefInfo1::Instance->GetChapterState(chapter); }
  int Events(const std::string& name) const {
    int count = 0;
    const nlohmann::json dump = Dump();
    for (const auto& entry : dump["analytics"]) count += entry.value("name", "") == name ? 1 : 0;
    return count;
  }
};

// The prompt shown for chapter 6 starts its one-minute wait; a minute and a second later, with
// the prompt long closed, the game opens the chapter when it comes back to the front.
TEST(PremiumChapterTest, AChapterOpensFreeOnceItsWaitHasPassedSinceItsPromptWasFirstShown) {
  PremiumGame game;
  game.Press("HomeController.OnClickPlayNowBtn");
  ASSERT_TRUE(game.Open());
  EXPECT_EQ(game.prompt().chap, 6);
  EXPECT_EQ(game.Text(kCountdown), "<color=#F05F0C>00:01:00</color>");
  EXPECT_EQ(game.Events("premium_show"), 1);
  game.Play({ReplayWait{2.0}});
  EXPECT_EQ(game.Text(kCountdown), "<color=#F05F0C>00:00:58</color>");
  game.Play({ReplayClick{"Canvas/NotiBuyChapter/Card/Close"}, ReplayWait{0.5}});
  EXPECT_FALSE(game.Open());
  EXPECT_EQ(game.State(6), PrefInfo1::kChapterLockedPremium);
  game.Refocus(61);
  EXPECT_EQ(game.State(6), PrefInfo1::kChapterUnlocked);
  EXPECT_EQ(game.State(7), PrefInfo1::kChapterLockedPremium);
}

// Showing the prompt again keeps the first stamp and resumes from the seconds left when it was
// closed, less the time it stayed closed; at zero the chapter opens.
TEST(PremiumChapterTest, TheCountdownResumesAcrossShowingsAndOpensTheChapterAtZero) {
  PremiumGame game;
  game.Press("HomeController.OnClickPlayNowBtn");
  const std::string stamp = engine::PlayerPrefs::GetString(PrefKeys::AutoUnlockPremiumChapter(6), "");
  ASSERT_FALSE(stamp.empty());
  game.Play({ReplayWait{10.0}, ReplayClick{"Canvas/NotiBuyChapter/Card/Close"}, ReplayWait{0.3}, ReplayClock{20}});
  game.Press("HomeController.OnClickPlayNowBtn");
  ASSERT_TRUE(game.Open());
  EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::AutoUnlockPremiumChapter(6), ""), stamp);
  EXPECT_NEAR(game.prompt().totalTime, 30, 1.0f);
  game.Play({ReplayWait{31.0}});
  EXPECT_EQ(game.State(6), PrefInfo1::kChapterUnlocked);
  EXPECT_FALSE(game.Open()) << "it closed itself";
}

TEST(PremiumChapterTest, APromptForAChapterBeyondTheWaitListShowsNoCountdown) {
  PremiumGame game(Ints({{PrefKeys::kCurrentLevel, 96}}));
  // As the remote configuration would tune it.
  engine::PlayerPrefs::SetString(PrefKeys::kPremiumWaits, "1,2,5");
  for (int chapter = 6; chapter <= 8; ++chapter) PrefInfo1::Instance->SetChapterState(chapter);
  game.Press("HomeController.OnClickPlayNowBtn");
  ASSERT_TRUE(game.Open());
  EXPECT_EQ(game.prompt().chap, 9);
  EXPECT_FALSE(game.session->world().Find("Canvas")->transform()->Find("NotiBuyChapter/Card/Countdown/Time")->gameObject()->activeSelf());
  game.Refocus(100000);
  game.Play({ReplayWait{2}});
  EXPECT_EQ(game.State(9), PrefInfo1::kChapterLockedPremium);
}

// Only an advert watched to the end opens the chapter, and the event names where the prompt
// was opened.
TEST(PremiumChapterTest, OnlyACompletedAdvertOpensTheChapterNow) {
  PremiumGame game;
  HeadlessAdvertPresenter presenter;
  auto* ads = dynamic_cast<DesktopAdsService*>(AdsService::Instance());
  ASSERT_NE(ads, nullptr);
  ads->SetPresenter(&presenter);
  game.Press("HomeController.OnClickPlayNowBtn");
  presenter.AnswerAtOnce(false);
  game.Press("NotiBuyChapter.OnClickWatch");
  EXPECT_EQ(game.State(6), PrefInfo1::kChapterLockedPremium);
  EXPECT_TRUE(game.Open());
  presenter.AnswerAtOnce(true);
  game.Press("NotiBuyChapter.OnClickWatch");
  EXPECT_EQ(game.State(6), PrefInfo1::kChapterUnlocked);
  EXPECT_EQ(game.Events("premium_unlock_chapter_ads_home"), 1);
  // The closing animation ends by starting the chapter's first level.
  game.session->RunSeconds(1.0f);
  EXPECT_FALSE(game.Open());
  EXPECT_TRUE(game.Playing(61));
  ads->SetPresenter(nullptr);
}

TEST(PremiumChapterTest, TheEndOfTheChapterBeforeAPremiumOneShowsTheInGamePrompt) {
  PremiumGame game;
  ASSERT_TRUE(game.session->StartLevel("Normal/Level 12"));
  game.session->RunFrames(2);
  game.round().currentLevel = 60;
  game.app().NextLevel();
  game.session->RunFrames(3);
  ASSERT_TRUE(game.Open());
  EXPECT_EQ(game.Text("Canvas/NotiBuyChapter/Card/Welcome"), "You're completed <color=#F05F0C>CHAPTER 5</color>");
  EXPECT_EQ(game.Text("Canvas/NotiBuyChapter/Card/Premium"), "Next chapter is PREMIUM!");
  EXPECT_EQ(game.Text("Canvas/NotiBuyChapter/Card/Watch/Label"), "UNLOCK CHAPTER 6 NOW!");
  EXPECT_EQ(game.app().placePremium, "end");
  game.Back();
  EXPECT_EQ(game.Dump()["screen"], "home");
  EXPECT_FALSE(game.Open());
}

// Our own advert counts down with the back key locked, then shows its cross; closing through it
// opens the chapter of the prompt.
TEST(PremiumChapterTest, OurOwnAdvertCountsDownThenItsCrossOpensTheChapter) {
  PremiumGame game;
  game.Press("HomeController.OnClickPlayNowBtn");
  AdsOffLineController& offline = *game.app().adsOffLine;
  offline.time = 3;
  game.Play({ReplayClick{"Canvas/NotiBuyChapter/Card/Offline"}, ReplayWait{0.25}});
  EXPECT_EQ(game.Dump()["screen"], "adsOffLine");
  EXPECT_FALSE(game.app().canBack);
  EXPECT_EQ(game.Text("Canvas/AdsOffLine/Card/Countdown/Text"), "2");
  EXPECT_EQ(game.ControlCalling("AdsOffLineController.GetReward"), "") << "no cross yet";
  game.Play({ReplayWait{1.0}});
  EXPECT_EQ(game.Text("Canvas/AdsOffLine/Card/Countdown/Text"), "1");
  game.Play({ReplayWait{1.0}});
  EXPECT_EQ(game.Text("Canvas/AdsOffLine/Card/Countdown/Text"), "0");
  game.Play({ReplayWait{1.0}});
  EXPECT_FALSE(offline.isCountDown);
  EXPECT_TRUE(game.app().canBack);
  game.Press("AdsOffLineController.GetReward");
  EXPECT_TRUE(offline.success);
  EXPECT_FALSE(offline.gameObject()->activeSelf());
  EXPECT_EQ(game.State(6), PrefInfo1::kChapterUnlocked);
  EXPECT_EQ(game.Events("premiumchapter_ads_006"), 1);
  EXPECT_EQ(game.Events("premium_unlock_chap_by_ads_home"), 1);
  EXPECT_EQ(game.Events("ads_default_buyallchapter"), 1);
}

}  // namespace
}  // namespace game
