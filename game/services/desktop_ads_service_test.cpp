/*
 * Runs DesktopAdsService with in-memory preferences, a frozen clock and a headless presenter, so
 * that schedules and adverts can be stepped by hand. The tests cover start-up, interstitial
 * timing, rewarded results, analytics, the internet check and links. Most call the service, move
 * the clock or finish the waiting advert, then compare the presenter's counts, the stored
 * preferences or the log entries.
 */
#include "game/services/desktop_ads_service.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/open_url.h"
#include "engine/platform/settings.h"
#include "engine/platform/testing/scoped_temp_dir.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_info1.h"
#include "game/services/headless_advert_presenter.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using engine::WallClock;

class DesktopAdsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    // Time moves only through WallClock::Advance, which makes the schedule's intervals exact.
    WallClock::Freeze(WallClock::time_point(std::chrono::seconds(1766461450)));
    service.SetPresenter(&presenter);
  }
  void TearDown() override {
    WallClock::Reset();
    PlayerPrefs::Close();
    engine::Settings::ReloadCurrent();
  }
  // A player past the first step of the default schedule (3 rounds, 60 s).
  void MakeInterstitialDue() {
    // The schedule depends on the player's progress, so a level count is stored before the rounds
    // are counted.
    PlayerPrefs::SetInt("TotalUnlockedLevel_Normal", 5);
    for (int i = 0; i < 3; ++i) service.IncreaseRoundCount();
    WallClock::Advance(60);
  }
  // Joins kind and name, for example "rewarded:closed"; numbers and values are left out and need
  // their own checks.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : service.analytics().entries()) names.push_back(e.kind + ":" + e.name);
    return names;
  }

  // Declared before the service so that the folder outlives it and the log file is closed before
  // the folder is removed.
  engine::testing::ScopedTempDir dir;
  DesktopAdsService service{{dir / "analytics.jsonl", AnalyticsLog::kDefaultMaxFileBytes, dir / "remote.json"}};
  HeadlessAdvertPresenter presenter;
};

TEST_F(DesktopAdsServiceTest, StartUpLaysOutChaptersThenStoresTheRemoteValues) {
  engine::World world;
  // Initialize lays out chapters only when PrefInfo1::Instance is set, hence the component and one
  // frame beforehand.
  engine::GameObject::Create("PrefInfo1")->AddComponent<PrefInfo1>();
  world.Frame(0.02f);
  // The temporary stream closes at the end of this statement, so the file is complete when
  // Initialize reads it.
  std::ofstream(dir / "remote.json") << R"({"chapter_premium":"8","level_show_rate":"4,9","AdSetting_play":""})";
  PlayerPrefs::SetString("AdSetting_play", "1,1");

  service.Initialize();
  // No start chapter was stored yet, so the default applies although the file already says 8.
  EXPECT_EQ(PrefInfo1::Instance->GetChapterState(6), 2) << "laid out with the value stored before";
  EXPECT_EQ(PlayerPrefs::GetInt("ChapterPremium6"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("chapter_premium_start"), 8);
  EXPECT_EQ(PlayerPrefs::GetString("level_show_rate"), "4,9");
  EXPECT_EQ(PlayerPrefs::GetString("AdSetting_play"), "1,1") << "an empty remote value is not stored";
  EXPECT_EQ(PlayerPrefs::GetInt("CountSession"), 1);
  EXPECT_TRUE(PlayerPrefs::HasKey("TimeToShowAds"));

  service.Initialize();  // the next start uses the new value
  // With 8 now stored, chapter 7 has state 1 and chapter 8 has state 2, which puts the boundary
  // exactly there.
  EXPECT_EQ(PrefInfo1::Instance->GetChapterState(7), 1);
  EXPECT_EQ(PrefInfo1::Instance->GetChapterState(8), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("CountSession"), 2);
}

TEST_F(DesktopAdsServiceTest, WithoutTheStoreStartUpStillStoresTheRemoteValues) {
  std::ofstream(dir / "remote.json") << R"({"chapter_premium":"7"})";
  service.Initialize();
  EXPECT_EQ(PlayerPrefs::GetInt("chapter_premium_start"), 7);
  // No PrefInfo1 exists here, so the layout step is skipped and no chapter state is written.
  EXPECT_FALSE(PlayerPrefs::HasKey("Chapter1"));
}

TEST_F(DesktopAdsServiceTest, InterstitialsFollowTheSchedule) {
  service.Initialize();
  service.ShowInterstitial();
  EXPECT_EQ(presenter.interstitialsShown(), 0) << "not due on a fresh install";
  MakeInterstitialDue();
  service.ShowInterstitial();
  EXPECT_EQ(presenter.interstitialsShown(), 1);
  // Showing an advert restarts both the round count and the interval, so an immediate second
  // request is dropped.
  service.ShowInterstitial();
  EXPECT_EQ(presenter.interstitialsShown(), 1) << "the count and interval start again";
  EXPECT_EQ(Names(), (std::vector<std::string>{"interstitial:show"}));

  MakeInterstitialDue();
  // The advert is due by rounds and time, so only this hold can stop it; it ends exactly 30 s
  // later.
  service.SetInterstitialTimer(30);
  service.ShowInterstitial();
  EXPECT_EQ(presenter.interstitialsShown(), 1) << "held by the timer";
  WallClock::Advance(30);
  service.ShowInterstitial();
  EXPECT_EQ(presenter.interstitialsShown(), 2);
}

TEST_F(DesktopAdsServiceTest, OnlyOneAdvertAtATimeAndNoneWithoutAPresenter) {
  service.Initialize();
  // With no automatic answer the advert stays open until FinishWaiting, which lets the test look
  // at the service meanwhile.
  presenter.AnswerAtOnce(std::nullopt);
  MakeInterstitialDue();
  EXPECT_TRUE(service.IsInterstitialReady());
  service.ShowInterstitial();
  EXPECT_TRUE(service.isShowingAdvert());
  EXPECT_FALSE(service.IsInterstitialReady());
  // result starts as true so that the false seen below must come from the callback.
  bool answered = false, result = true;
  service.ShowRewardedVideo([&](bool ok) { answered = true, result = ok; });
  EXPECT_TRUE(answered);
  EXPECT_FALSE(result) << "a rewarded advert while another shows is not completed";
  presenter.FinishWaiting(true);
  EXPECT_FALSE(service.isShowingAdvert());

  // nullptr picks the raw pointer overload, since the unique_ptr one would need a user-defined
  // conversion.
  service.SetPresenter(nullptr);
  EXPECT_FALSE(service.IsInterstitialReady());
  // Made due again so that the missing presenter is the only reason left for showing nothing.
  MakeInterstitialDue();
  service.ShowInterstitial();
  answered = false;
  service.ShowRewardedVideo([&](bool ok) { answered = true, result = ok; });
  EXPECT_TRUE(answered);
  EXPECT_FALSE(result);
}

TEST_F(DesktopAdsServiceTest, ARewardedAdvertGrantsOnlyWhenItRanToTheEnd) {
  presenter.AnswerAtOnce(std::nullopt);
  std::vector<bool> results;
  service.ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(results.empty()) << "the callback waits for the advert";
  EXPECT_EQ(presenter.lastRewardedSeconds(), DesktopAdsService::kRewardedSeconds);
  presenter.FinishWaiting(false);
  service.ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
  presenter.FinishWaiting(true);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  // Entries are added when an advert ends, so the early close comes first.
  EXPECT_EQ(Names(), (std::vector<std::string>{"rewarded:closed", "rewarded:completed"}));
}

TEST_F(DesktopAdsServiceTest, AnalyticsGoToTheLogInOrder) {
  service.LogScreen("Normal_Mode");
  service.LogEvent("premium_show");
  service.LogLevel(7);
  service.LogChallengeLevel(static_cast<MODE>(3), 12);
  service.LogLastScreen();
  // Mode value 3 is written as "MODE4", and LogLastScreen repeats the screen logged first.
  EXPECT_EQ(Names(), (std::vector<std::string>{"screen:Normal_Mode", "event:premium_show", "level:level_start",
                                               "challenge_level:MODE4", "screen:Normal_Mode"}));
  EXPECT_EQ(service.analytics().entries()[2].number, 7);
  EXPECT_EQ(service.analytics().entries()[3].number, 12);
  std::ifstream in(dir / "analytics.jsonl");
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  // Every entry is flushed as it is written, so all five lines can be read while the service is
  // still open.
  EXPECT_EQ(lines, 5);
}

TEST_F(DesktopAdsServiceTest, TheInternetCheckAnswersFromTheSettings) {
  std::vector<bool> answers;
  service.CheckInternet([&](bool on) { answers.push_back(on); });
  service.LogInternet(6);
  // The chapter is padded to three digits in the key, 6 becoming "006"; the second LogInternet
  // overwrites the same key.
  EXPECT_EQ(PlayerPrefs::GetString("InternetChapter006"), "_no_internet");
  engine::Settings::SetCurrent(engine::Settings::FromText(R"({"online":true})", "inline"));
  service.CheckInternet([&](bool on) { answers.push_back(on); });
  service.LogInternet(6);
  EXPECT_EQ(PlayerPrefs::GetString("InternetChapter006"), "_internet");
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(DesktopAdsServiceTest, LinksOpenThroughTheEngineAndOnlyTheGameIsInstalled) {
  std::vector<std::string> opened;
  // Records addresses instead of launching anything; the previous spawner is kept to be put back.
  auto previous = engine::SetUrlSpawner([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  service.OpenLink("https://example.com/page");
  service.OpenLink("file:///etc/passwd");
  // Restored before the checks, as the lambda refers to the local vector opened.
  engine::SetUrlSpawner(std::move(previous));
  // The file address must be refused before it reaches the spawner, leaving only the web page.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/page"}));
  EXPECT_TRUE(service.CheckAppInstallation("com.parabola.game"));
  EXPECT_FALSE(service.CheckAppInstallation("com.other.game"));
}

}  // namespace
}  // namespace game
