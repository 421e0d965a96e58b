/*
 * Checks the exact text and order of the recorded lines and the two ways of answering a rewarded
 * advert. The lines are compared word for word because other tests search for them.
 */
#include "game/services/scripted_ads_service.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ScriptedAdsService, RecordsCallsInOrderAndAnswersAsTold) {
  ScriptedAdsService s;
  s.connected = true;
  // The fields are set before the calls, since the service reads them at the moment of each call.
  s.installedPackages = {"com.parabola.game"};
  s.interstitialReady = false;
  std::vector<bool> answers;
  s.Initialize();
  s.LogScreen("Other");
  s.ShowInterstitial();
  EXPECT_FALSE(s.IsInterstitialReady());
  s.SetInterstitialTimer(30);
  s.CheckInternet([&](bool on) { answers.push_back(on); });
  // Mode values start at 0, so 4 is recorded by its name, MODE5.
  s.LogChallengeLevel(static_cast<MODE>(4), 3);
  EXPECT_TRUE(s.CheckAppInstallation("com.parabola.game"));
  s.LogLastScreen();
  s.OpenLink("https://example.com");
  s.IncreaseRoundCount();
  s.LogInternet(2);
  s.LogEvent("premium_show");
  s.LogLevel(7);
  EXPECT_EQ(s.calls(), (std::vector<std::string>{"Initialize", "LogScreen Other", "ShowInterstitial",
                                                 "IsInterstitialReady", "SetInterstitialTimer 30", "CheckInternet",
                                                 "LogChallengeLevel MODE5 3", "CheckAppInstallation com.parabola.game",
                                                 "LogLastScreen Other", "OpenLink https://example.com",
                                                 "IncreaseRoundCount", "LogInternet 2", "LogEvent premium_show",
                                                 "LogLevel 7"}));
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  // LogScreen, LogChallengeLevel, LogLastScreen, LogInternet, LogEvent and LogLevel.
  EXPECT_EQ(s.Count("Log"), 6);
}

TEST(ScriptedAdsService, RewardedAdvertsAnswerAtOnceOrWhenFinished) {
  ScriptedAdsService s;
  std::vector<bool> results;
  s.rewardedCompletes = false;
  // Answered at once with false, from rewardedCompletes.
  s.ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
  s.answerRewardedAtOnce = false;
  s.ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
  // The second advert is still waiting and has added nothing.
  EXPECT_EQ(results, (std::vector<bool>{false}));
  // The argument decides the result here; rewardedCompletes is still false.
  EXPECT_TRUE(s.FinishRewarded(true));
  EXPECT_FALSE(s.FinishRewarded(true));
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace game
