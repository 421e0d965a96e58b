#pragma once
// Builds small level templates and a round controller in code, for the round's tests.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/round/game_controller.h"
#include "game/round/game_ui.h"
#include "game/round/level_map.h"
#include "game/round/testing/fake_round_host.h"

namespace game::testing {

// A template laid out like the shipped ones: root (LevelMap) → "Template" (inactive) →
// [0] "Dynamic" → [0] "Props", [1] "Balls" → five inactive slots; [1] "Ground"; [2] "Deco";
// [3] "StickmanHolder"; timed maps add "BallPosition" and "CheckPoint" with `spawnPoints`.
inline engine::GameObject* MakeTemplate(engine::World& world, MODE mode, int balls, int spawnPoints = 0) {
  engine::GameObject* root = world.CreateObject("Template Root");
  auto* map = root->AddComponent<LevelMap>();
  map->gamemode = mode;
  map->numberOfBall = balls;
  map->numberOfCup = 1;
  map->numberOfStar = 2;
  engine::GameObject* layout = world.CreateObject("Template", root->transform());
  engine::GameObject* dynamic = world.CreateObject("Dynamic", layout->transform());
  world.CreateObject("Props", dynamic->transform());
  engine::GameObject* holder = world.CreateObject("Balls", dynamic->transform());
  for (int i = 0; i < LevelMap::kBallSlots; ++i) {
    engine::GameObject* slot = world.CreateObject("Ball " + std::to_string(i + 1), holder->transform());
    slot->transform()->SetLocalPosition({static_cast<float>(i), -6, 0});
    slot->SetActive(false);
  }
  world.CreateObject("Ground", layout->transform());
  world.CreateObject("Deco", layout->transform());
  world.CreateObject("StickmanHolder", layout->transform());
  if (mode == MODE::MODE4 || mode == MODE::MODE5) {
    world.CreateObject("BallPosition", layout->transform());
    engine::GameObject* checkPoint = world.CreateObject("CheckPoint", layout->transform());
    for (int i = 0; i < spawnPoints; ++i) world.CreateObject("Spawn " + std::to_string(i), checkPoint->transform());
  }
  return root;
}

// A label under `parent`.
inline engine::Text* AddText(engine::GameObject* parent, const std::string& name) {
  return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
}

// The scene singletons a round needs: an application (`Host`, a RoundHost) and the round
// controller.
template <class Host>
struct BasicRoundScene {
  engine::World world;
  Host* app = nullptr;
  GameController* round = nullptr;
  engine::GameObject* boundary = nullptr;

  BasicRoundScene() {
    world.MakeCurrent();
    engine::GameObject* appObject = world.CreateObject("Controller");
    app = appObject->AddComponent<Host>();
    engine::GameObject* roundObject = world.CreateObject("GameController");
    round = roundObject->AddComponent<GameController>();
    boundary = world.CreateObject("Boundary");
    round->boundary = boundary;
    round->gameObject()->SetActive(true);
  }

  // Sets a template up as the round's level, the way the level generator does.
  LevelMap* StartRound(engine::GameObject* levelTemplate, int level = 1) {
    auto* map = levelTemplate->GetComponent<LevelMap>();
    round->levelMap = map;
    round->numberOfBall = map->numberOfBall;
    round->currentLevel = level;
    map->SetUp(LevelData(level), round);
    round->GameState = GAMESTATE::Playing;
    return map;
  }

  // The HUD laid out like the shipped one: each goal counter inside its own holder, five ball
  // slots with an icon each; the round controller knows it.
  GameUI* AddHud() {
    engine::GameObject* root = world.CreateObject("GameUI");
    GameUI* hud = root->AddComponent<GameUI>();
    hud->levelText = AddText(root, "LevelText");
    hud->levelSub = AddText(root, "LevelSub");
    hud->nameMode5Text = AddText(root, "NameMode5");
    hud->showImgMode5 = world.CreateObject("ShowMode5", root->transform())->AddComponent<engine::Image>();
    hud->premiumImg = world.CreateObject("Premium", root->transform())->AddComponent<engine::Image>();
    for (int i = 0; i < GameUI::kModes; ++i) {
      engine::GameObject* holder = world.CreateObject("Goal " + std::to_string(i), root->transform());
      engine::Text* counter = AddText(holder, "Count");
      counter->gameObject()->AddComponent<engine::Animator>()->SetController("ScaleTextAnim");
      hud->listModeText[static_cast<size_t>(i)] = counter;
    }
    engine::GameObject* balls = world.CreateObject("Balls", root->transform());
    hud->listBallUI = balls;
    for (int i = 0; i < GameUI::kBallIcons; ++i) {
      engine::GameObject* slot = world.CreateObject("Slot " + std::to_string(i), balls->transform());
      hud->listImgBall[static_cast<size_t>(i)] =
          world.CreateObject("Icon", slot->transform())->AddComponent<engine::Image>();
    }
    round->ui = hud;
    return hud;
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) world.Frame(1.0f / 60);
  }
};

using RoundScene = BasicRoundScene<FakeRoundHost>;

}  // namespace game::testing
