/*
 * Drives an AdvertScreen through simulated frames and checks what the player sees and when the
 * callback fires. AdvertScene builds a small world with the screen and its two texts, and Run
 * advances it. The tests show an advert, let time pass, then call Close, which is what delivers
 * the result.
 */
#include "game/services/advert_screen.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.h"

namespace game {
namespace {

struct AdvertScene {
  engine::World world;
  AdvertScreen* screen = nullptr;
  engine::Text* countdown = nullptr;
  engine::Text* label = nullptr;

  AdvertScene() {
    world.MakeCurrent();
    engine::GameObject* root = world.CreateObject("AdvertScreen");
    screen = root->AddComponent<AdvertScreen>();
    countdown = world.CreateObject("Countdown", root->transform())->AddComponent<engine::Text>();
    label = world.CreateObject("Close", root->transform())->AddComponent<engine::Text>();
    // The screen finds its texts through these fields, so they are set by hand before a test shows
    // an advert.
    screen->countdownText = countdown;
    screen->closeLabel = label;
  }
  // Steps in frames of 1/60 s, so Run(1.2f) is about 72 frames.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) world.Frame(1.0f / 60);
  }
};

TEST(AdvertScreenTest, ItHidesUntilAnAdvertIsShown) {
  AdvertScene scene;
  EXPECT_EQ(AdvertScreen::Instance.get(), scene.screen);
  EXPECT_FALSE(scene.screen->gameObject()->activeSelf());
}

TEST(AdvertScreenTest, ARewardedAdvertPaysOnlyWhenItRanToTheEnd) {
  // 2.0 s leaves the 5 s advert early, while 5.5 s passes its end by half a second.
  for (const float watched : {2.0f, 5.5f}) {
    AdvertScene scene;
    std::optional<bool> result;
    scene.screen->ShowRewarded(5, [&](bool completed) { result = completed; });
    EXPECT_TRUE(scene.screen->gameObject()->activeSelf());
    EXPECT_EQ(scene.countdown->text, "Reward in 5");
    scene.Run(watched);
    // Tests that the optional is still empty: even after 5.5 s nothing is reported before Close.
    EXPECT_FALSE(result);
    scene.screen->Close();
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, watched > 5) << watched;
    EXPECT_FALSE(scene.screen->gameObject()->activeSelf());
  }
}

TEST(AdvertScreenTest, TheCountdownRunsInRealTimeWhileTheGameIsPaused) {
  AdvertScene scene;
  engine::Time::SetTimeScale(0);
  bool earned = false;
  scene.screen->ShowRewarded(1, [&](bool completed) { earned = completed; });
  scene.Run(1.2f);
  EXPECT_EQ(scene.label->text, "COLLECT");
  scene.screen->Close();
  engine::Time::SetTimeScale(1);
  EXPECT_TRUE(earned);
}

TEST(AdvertScreenTest, AFullScreenAdvertClosesOnceAndShowsNoCountdown) {
  AdvertScene scene;
  int closed = 0;
  scene.screen->ShowInterstitial([&] { ++closed; });
  EXPECT_FALSE(scene.countdown->gameObject()->activeSelf());
  EXPECT_EQ(scene.label->text, "CLOSE");
  // Closes once by method name and once directly; the second call must not run the callback again.
  EXPECT_TRUE(scene.screen->CallMethod("Close"));
  scene.screen->Close();
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace game
