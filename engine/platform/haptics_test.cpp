/*
 * Installs a recording rumbler, checks that only a positive duration reaches it, then puts the
 * previous one back.
 */
#include "engine/platform/haptics.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(HapticsTest, RumblesThroughTheInstalledRumblerOnlyAndNeverForNoTime) {
  EXPECT_FALSE(Haptics::Rumble(100)) << "nothing installed";
  std::vector<int> played;
  Haptics::Rumbler previous = Haptics::SetRumbler([&played](int ms) {
    played.push_back(ms);
    return true;
  });
  EXPECT_TRUE(Haptics::Rumble(120));
  EXPECT_FALSE(Haptics::Rumble(0));
  // The lambda refers to played, so it must be uninstalled before that vector goes away.
  Haptics::SetRumbler(std::move(previous));
  EXPECT_FALSE(Haptics::Rumble(100));
  EXPECT_EQ(played, std::vector<int>{120});
}

}  // namespace
}  // namespace engine
