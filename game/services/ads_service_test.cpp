/*
 * Checks how the current service is swapped and how modes are named.
 */
#include "game/services/ads_service.h"

#include <gtest/gtest.h>

#include "game/shared/modes.h"

#include "game/services/scripted_ads_service.h"

namespace game {
namespace {

TEST(AdsService, OneCurrentServiceThatCanBeReplaced) {
  EXPECT_EQ(AdsService::Instance(), nullptr);
  auto* first = new ScriptedAdsService;
  EXPECT_EQ(AdsService::SetInstance(std::unique_ptr<AdsService>(first)), nullptr);
  EXPECT_EQ(AdsService::Instance(), first);
  // Ownership comes back with the returned pointer, so the first service lives until the test
  // ends.
  auto previous = AdsService::SetInstance(nullptr);
  EXPECT_EQ(previous.get(), first);
  EXPECT_EQ(AdsService::Instance(), nullptr);
}

// The enum values start at 0 but the names at 1.
TEST(AdsService, ModeNamesAreOneBased) {
  EXPECT_STREQ(ToString(MODE::MODE1), "MODE1");
  EXPECT_STREQ(ToString(MODE::MODE5), "MODE5");
}

}  // namespace
}  // namespace game
