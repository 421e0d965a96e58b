// A staged two-figure scene: what each scenario plays at the start and at the win.
#include "game/character/stick_anim_controller2.h"

#include <gtest/gtest.h>

#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

// Builds a scene with a main figure, a second figure and a hidden police object, then lets each
// test set one scenario flag, or none. The tests run the world briefly so that the idles begin,
// call Active, and check the animation names and the count of sounds heard. Further runs step past
// the coroutines' waits.
struct Scene2 : testing::CupScene {
  StickAnimController2* scene = nullptr;

  Scene2(void (*author)(StickAnimController2&), bool secondShown) {
    engine::GameObject* root = world.CreateObject("Scene");
    scene = root->AddComponent<StickAnimController2>();
    // Walks over the addresses of the two references, so that one body can create each figure and
    // store its skeleton back into the right field.
    for (engine::Ref<engine::SkeletonAnimation>* player : {&scene->skeleton, &scene->skeleton2}) {
      engine::GameObject* figure = world.CreateObject(player == &scene->skeleton ? "Main" : "Second", root->transform());
      auto* skeleton = figure->AddComponent<engine::SkeletonAnimation>();
      skeleton->SetSkeleton("stickman");
      *player = skeleton;
    }
    // Has to be settled before the world first runs, because the controller's Start looks at
    // whether the second figure is active.
    scene->skeleton2->gameObject()->SetActive(secondShown);
    scene->police = world.CreateObject("Police", root->transform());
    scene->police->SetActive(false);
    scene->idleAnimation = "sneak";
    scene->idleAnimation2 = "idle";
    scene->winAnimation = "fall";
    scene->winAnimation2 = "hit";
    // Comes last so that a test can override any default above. As a plain function pointer, it
    // takes only lambdas without captures.
    author(*scene);
  }
  std::string_view Main() const { return scene->skeleton->CurrentAnimation(0); }
  std::string_view Second() const { return scene->skeleton2->CurrentAnimation(0); }
};

TEST(StickAnimController2Test, ARobberLaughsOnHisCueAndIsCaughtAtTheWin) {
  Scene2 s([](StickAnimController2& c) { c.isRob = true; }, false);
  s.Run(0.1f);
  EXPECT_EQ(s.Main(), "sneak");
  s.Run(2.0f);  // "sneak" laughs ("cuoi") at 1.8 s
  EXPECT_EQ(s.Heard("Laugh"), 1);
  // The switch to this name shows that the coroutine went on past the laugh to its follow-up loop.
  EXPECT_EQ(s.Main(), "antrom_stick_gun2");
  s.scene->Active();
  EXPECT_TRUE(s.scene->police->activeSelf());
  EXPECT_EQ(s.Heard("Alarm"), 1);
  EXPECT_EQ(s.Main(), "fall");
  // Just over the 0.5 s that AfterCatch waits before its sound.
  s.Run(0.6f);
  EXPECT_EQ(s.Heard("CatchedThief"), 1);
}

TEST(StickAnimController2Test, TheToiletVisitorComesInAtTheWinAndTheSlapFollows) {
  Scene2 s([](StickAnimController2& c) { c.isWC = true; }, false);
  s.Run(0.1f);
  EXPECT_FALSE(s.scene->skeleton2->gameObject()->activeSelf());
  s.scene->Active();
  EXPECT_TRUE(s.scene->skeleton2->gameObject()->activeSelf());
  // The slap is due 0.8 s after the win: 0.6 s is too early, and the next 0.4 s brings the total
  // to 1.0 s.
  s.Run(0.6f);
  EXPECT_EQ(s.Heard("Slap"), 0);
  s.Run(0.4f);
  EXPECT_EQ(s.Heard("Slap"), 1);
  EXPECT_EQ(s.Main(), "fall");
}

TEST(StickAnimController2Test, TwoFriendsAreShownTogetherAndBothReactAtTheWin) {
  // The second figure is created hidden, so finding it active below proves that the isSnap branch
  // of Start showed it.
  Scene2 s([](StickAnimController2& c) { c.isSnap = true; }, false);
  s.Run(0.1f);
  EXPECT_TRUE(s.scene->skeleton2->gameObject()->activeSelf());
  EXPECT_EQ(s.Second(), "idle");
  s.scene->Active();
  EXPECT_EQ(s.Heard("CatchedThief"), 1);
  EXPECT_EQ(s.Main(), "fall");
  EXPECT_EQ(s.Second(), "hit");
}

TEST(StickAnimController2Test, AnAppleEaterFallsAndAPlainSceneGrunts) {
  // Here the second figure is visible from the outset, which covers the idle started without any
  // help from isSnap.
  Scene2 eater([](StickAnimController2& c) { c.isEatApple = true; }, true);
  eater.Run(0.1f);
  EXPECT_EQ(eater.Heard("AnTao"), 1);
  EXPECT_EQ(eater.Second(), "idle") << "a second figure already in the scene plays along";
  eater.scene->Active();
  EXPECT_EQ(eater.Heard("Falling"), 1);
  // No flag is set, so Active falls through to its last branch.
  Scene2 plain([](StickAnimController2&) {}, false);
  plain.Run(0.1f);
  plain.scene->Active();
  EXPECT_EQ(plain.Heard("Stick"), 1);
  EXPECT_EQ(plain.Main(), "fall");
}

}  // namespace
}  // namespace game
