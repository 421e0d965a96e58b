/*
 * Takes one presenter through immediate answers first and then through waiting adverts, checking
 * callbacks, counters and the showing state along the way.
 */
#include "game/services/headless_advert_presenter.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(HeadlessAdvertPresenter, AnswersAtOnceOrWaitsAsTold) {
  HeadlessAdvertPresenter p;
  std::vector<bool> results;
  int closed = 0;
  // Nothing was told yet, so the initial answer, true, applies.
  p.ShowRewarded(5, [&](bool ok) { results.push_back(ok); });
  p.AnswerAtOnce(false);
  p.ShowRewarded(5, [&](bool ok) { results.push_back(ok); });
  p.ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_EQ(closed, 1);

  p.AnswerAtOnce(std::nullopt);
  p.ShowInterstitial([&] { ++closed; });
  EXPECT_TRUE(p.isShowing());
  // The false has no effect on an interstitial: its callback takes no result.
  EXPECT_TRUE(p.FinishWaiting(false));
  EXPECT_EQ(closed, 2);
  p.ShowRewarded(3, [&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(p.lastRewardedSeconds(), 3.0f);
  EXPECT_TRUE(p.FinishWaiting(true));
  EXPECT_FALSE(p.FinishWaiting(true));
  EXPECT_FALSE(p.isShowing());
  EXPECT_EQ(results, (std::vector<bool>{true, false, true}));
  // Immediate and waiting adverts count alike: one interstitial of each kind, and two immediate
  // rewarded adverts plus one waiting.
  EXPECT_EQ(p.interstitialsShown(), 2);
  EXPECT_EQ(p.rewardedShown(), 3);
}

}  // namespace
}  // namespace game
