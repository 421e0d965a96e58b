/*
 * Plays tutorial levels on a real round and checks which hand appears, whether it appears again on
 * a second visit, and how the back key follows the panel. The scene keeps its round and
 * preferences between levels, so playing twice in one scene is a second visit, while a new scene
 * starts as a new player.
 */
#include "game/round/tut_controller.h"

#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "game/round/testing/level_fixture.h"

namespace game {
namespace {

using testing::MakeTemplate;
using testing::RoundScene;

// A round with the tutorial panel and its three hands, all hidden.
struct TutorialScene : RoundScene {
  TutController* tutorial = nullptr;

  TutorialScene() {
    // An empty store in memory for each scene, so a tutorial remembered in one case does not
    // suppress it in the next.
    engine::PlayerPrefs::OpenInMemory();
    engine::GameObject* panel = world.CreateObject("TutPanel");
    tutorial = panel->AddComponent<TutController>();
    for (int i = 0; i < TutController::kHands; ++i) {
      // The hands are children of the panel, so a hand counts as shown only while the panel is
      // open too.
      engine::GameObject* hand = world.CreateObject("Hand " + std::to_string(i), panel->transform());
      hand->SetActive(false);
      tutorial->listTut[static_cast<size_t>(i)] = hand;
    }
    panel->SetActive(false);
    round->tutController = tutorial;
  }

  void PlayTutorialLevel(MODE mode) {
    engine::GameObject* level = MakeTemplate(world, mode, 1);
    // The flag is set before the round's set-up, which decides whether to show the tutorial.
    level->GetComponent<LevelMap>()->isTut = true;
    StartRound(level);
    round->SetUp(LevelData(1));
  }
  // Which hands show: "0", "1", "" for none.
  std::string ShownHands() const {
    // Collects the indices of all visible hands, so a second hand showing by mistake would give
    // "01" instead of "0".
    std::string shown;
    for (int i = 0; i < TutController::kHands; ++i)
      if (tutorial->listTut[static_cast<size_t>(i)]->activeInHierarchy()) shown += std::to_string(i);
    return shown;
  }
};

TEST(TutControllerTest, TheCupTutorialShowsEveryTimeTheOthersOnlyOnce) {
  struct Case {
    MODE mode;
    std::string hand;
    bool again;
  };
  for (const Case& c : {Case{MODE::MODE1, "0", true}, Case{MODE::MODE2, "1", false}, Case{MODE::MODE3, "2", false}}) {
    TutorialScene scene;
    scene.PlayTutorialLevel(c.mode);
    EXPECT_TRUE(scene.tutorial->gameObject()->activeSelf()) << ToString(c.mode);
    EXPECT_EQ(scene.ShownHands(), c.hand) << ToString(c.mode);
    // Without closing, the panel would still be active from the first visit and the second check
    // would prove nothing.
    scene.tutorial->ClosePanel();
    scene.PlayTutorialLevel(c.mode);
    EXPECT_EQ(scene.tutorial->gameObject()->activeSelf(), c.again) << ToString(c.mode) << " a second time";
  }
}

TEST(TutControllerTest, LevelsWithoutTheTutorialFlagOrOfOtherKindsShowNone) {
  // PlayTutorialLevel sets the flag, so here it is the mode alone that keeps the panel shut.
  for (MODE mode : {MODE::MODE4, MODE::MODE6}) {
    TutorialScene scene;
    scene.PlayTutorialLevel(mode);
    EXPECT_FALSE(scene.tutorial->gameObject()->activeSelf()) << ToString(mode);
  }
  TutorialScene scene;
  // The reverse case: a mode that has a hand, on a level without the flag.
  scene.StartRound(MakeTemplate(scene.world, MODE::MODE2, 1));
  scene.round->SetUp(LevelData(1));
  EXPECT_FALSE(scene.tutorial->gameObject()->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Tut2", 0), 0) << "not shown, so not remembered";
}

TEST(TutControllerTest, TheBackKeyIsLockedWhileThePanelIsOpen) {
  TutorialScene scene;
  scene.PlayTutorialLevel(MODE::MODE1);
  EXPECT_FALSE(scene.app->canBack);
  // Closing has to give the key back as well as hide the hand and the panel.
  scene.tutorial->ClosePanel();
  EXPECT_TRUE(scene.app->canBack);
  EXPECT_EQ(scene.ShownHands(), "");
  EXPECT_FALSE(scene.tutorial->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
