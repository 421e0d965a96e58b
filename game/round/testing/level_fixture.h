#pragma once
// Builds small level templates and a round controller in code, for the round's tests.
#include <string>

#include "engine/core/world.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"
#include "game/screens/controller.h"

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
  engine::GameObject* temp = world.CreateObject("Template", root->transform());
  engine::GameObject* dynamic = world.CreateObject("Dynamic", temp->transform());
  world.CreateObject("Props", dynamic->transform());
  engine::GameObject* holder = world.CreateObject("Balls", dynamic->transform());
  for (int i = 0; i < LevelMap::kBallSlots; ++i) {
    engine::GameObject* slot = world.CreateObject("Ball " + std::to_string(i + 1), holder->transform());
    slot->transform()->SetLocalPosition({static_cast<float>(i), -6, 0});
    slot->SetActive(false);
  }
  world.CreateObject("Ground", temp->transform());
  world.CreateObject("Deco", temp->transform());
  world.CreateObject("StickmanHolder", temp->transform());
  if (mode == MODE::MODE4 || mode == MODE::MODE5) {
    world.CreateObject("BallPosition", temp->transform());
    engine::GameObject* checkPoint = world.CreateObject("CheckPoint", temp->transform());
    for (int i = 0; i < spawnPoints; ++i) world.CreateObject("Spawn " + std::to_string(i), checkPoint->transform());
  }
  return root;
}

// The scene singletons a round needs: the application controller and the round controller.
struct RoundScene {
  engine::World world;
  Controller* app = nullptr;
  GameController* round = nullptr;
  engine::GameObject* boundary = nullptr;

  RoundScene() {
    world.MakeCurrent();
    engine::GameObject* appObject = world.CreateObject("Controller");
    app = appObject->AddComponent<Controller>();
    engine::GameObject* roundObject = world.CreateObject("GameController");
    round = roundObject->AddComponent<GameController>();
    boundary = world.CreateObject("Boundary");
    round->boundary = boundary;
    app->gameController = round;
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

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) world.Frame(1.0f / 60);
  }
};

}  // namespace game::testing
