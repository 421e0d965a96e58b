// The HUD as shipped: the prefab's references, its skip button and its tutorial pop-up.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "game/round/game_ui.h"
#include "game/round/testing/level_fixture.h"
#include "game/services/scripted_ads_service.h"

namespace game {
namespace {

using testing::MakeTemplate;
using testing::RoundScene;

// Puts the shipped HUD prefab into a round scene and wires it to the round, so that the round's
// SetUp fills the real labels, icons and tutorial. The constructor redirects the log before it
// loads the prefab, which is how loading problems reach the tests, and the destructor puts the old
// sink back. Each test first checks that hud is set, then mostly starts a round, calls SetUp and
// reads the HUD or clicks one of its buttons.
struct ShippedHudScene : RoundScene {
  std::vector<std::string> problems;
  engine::LogSink previousSink;
  GameUI* hud = nullptr;

  ShippedHudScene() {
    previousSink = engine::SetLogSink([this](engine::LogLevel level, std::string_view m) {
      if (level != engine::LogLevel::Info) problems.emplace_back(m);
    });
    // Preferences are kept in memory and opened before the HUD is created, so these tests neither
    // read nor change stored progress.
    engine::PlayerPrefs::OpenInMemory();
    engine::GameObject* prefab = engine::Resources::LoadPrefab("UI/GameUI");
    // A constructor cannot use ASSERT macros, so hud stays null here and each test has to assert
    // it before going on.
    if (!prefab) return;
    hud = world.Instantiate(prefab)->GetComponent<GameUI>();
    round->ui = hud;
    round->tutController = hud->gameObject()->transform()->Find("TutPanel")->gameObject()->GetComponent<TutController>();
  }
  // The sink's lambda holds this scene's pointer, so it must not stay installed once the scene is
  // gone.
  ~ShippedHudScene() { engine::SetLogSink(previousSink); }

  engine::Button* ButtonAt(std::string_view path) const {
    return hud->gameObject()->transform()->Find(path)->gameObject()->GetComponent<engine::Button>();
  }
};

TEST(HudPrefabTest, EveryReferenceOfTheHudIsSet) {
  ShippedHudScene scene;
  ASSERT_NE(scene.hud, nullptr);
  EXPECT_TRUE(scene.problems.empty()) << scene.problems.front();
  for (const auto& icon : scene.hud->listImgBall) EXPECT_NE(icon.get(), nullptr);
  for (const auto& counter : scene.hud->listModeText) {
    ASSERT_NE(counter.get(), nullptr);
    EXPECT_NE(counter->transform()->parent(), scene.hud->transform()) << "each counter sits in its own holder";
  }
  // RefBase lets references to different component types be checked in one loop.
  for (engine::RefBase* part : std::initializer_list<engine::RefBase*>{
           &scene.hud->listBallUI, &scene.hud->levelText, &scene.hud->levelSub, &scene.hud->premiumImg,
           &scene.hud->nameMode5Text, &scene.hud->showImgMode5})
    EXPECT_NE(part->object(), nullptr);
  EXPECT_NE(scene.round->tutController.get(), nullptr);
  for (const auto& hand : scene.round->tutController->listTut) EXPECT_NE(hand.get(), nullptr);
}

TEST(HudPrefabTest, ACupRoundShowsItsCounterAndOneIconPerBall) {
  ShippedHudScene scene;
  ASSERT_NE(scene.hud, nullptr);
  LevelMap* map = scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 3), 2);
  // Set before SetUp, which writes the counter: three cups give "0/3".
  map->numberOfCup = 3;
  scene.round->SetUp(LevelData(2));
  EXPECT_EQ(scene.hud->listModeText[0]->text, "0/3");
  EXPECT_TRUE(scene.hud->listModeText[0]->transform()->parent()->gameObject()->activeInHierarchy());
  int icons = 0;
  // activeSelf adds 1 for a shown slot and 0 for a hidden one, so spare slots in the prefab do not
  // count.
  for (engine::Transform* slot : scene.hud->listBallUI->transform()->children()) icons += slot->gameObject()->activeSelf();
  EXPECT_EQ(icons, 3);
  EXPECT_EQ(scene.hud->levelText->text, "LEVEL 2");
  // The icons pop in by scaling, so they are given a second to reach full size.
  scene.Run(1);
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(scene.hud->listBallUI->transform()->GetChild(i)->localScale().x, 1) << "icon " << i << " has popped in";
}

TEST(HudPrefabTest, TheSkipButtonAsksForTheAdvert) {
  ShippedHudScene scene;
  ASSERT_NE(scene.hud, nullptr);
  auto service = std::make_unique<ScriptedAdsService>();
  // Keeps the advert open after the click; answered at once, the waiting state could not be seen.
  service->answerRewardedAtOnce = false;
  // The raw pointer is taken before ownership moves to AdsService, and is good only until the
  // previous service is put back.
  ScriptedAdsService* ads = service.get();
  auto previous = AdsService::SetInstance(std::move(service));
  scene.StartRound(MakeTemplate(scene.world, MODE::MODE1, 1));
  scene.round->SetUp(LevelData(1));
  scene.ButtonAt("SkipButton")->Click();
  EXPECT_TRUE(scene.round->isWaiting);
  // Finishing with false must still end the wait, or the round would stay held up.
  EXPECT_TRUE(ads->FinishRewarded(false));
  EXPECT_FALSE(scene.round->isWaiting);
  // The instance is shared by the whole program, so later tests must find the one they had before.
  AdsService::SetInstance(std::move(previous));
}

TEST(HudPrefabTest, ATapClosesTheTutorialWithItsAnimation) {
  ShippedHudScene scene;
  ASSERT_NE(scene.hud, nullptr);
  engine::GameObject* level = MakeTemplate(scene.world, MODE::MODE1, 1);
  // Marked before the round starts, because it is the level map's flag that makes SetUp show the
  // tutorial.
  level->GetComponent<LevelMap>()->isTut = true;
  scene.StartRound(level);
  scene.round->SetUp(LevelData(1));
  TutController* tutorial = scene.round->tutController;
  ASSERT_TRUE(tutorial->gameObject()->activeInHierarchy());
  scene.Run(0.5f);
  scene.ButtonAt("TutPanel")->Click();
  // Closing has two stages: the panel is still active right after the tap and inactive half a
  // second later, when the animation is over.
  EXPECT_TRUE(tutorial->gameObject()->activeSelf()) << "stays while it closes";
  scene.Run(0.5f);
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());
  EXPECT_TRUE(scene.app->canBack);
}

}  // namespace
}  // namespace game
