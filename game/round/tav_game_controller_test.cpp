/*
 * Checks in one frame that the first host shows its level and that a second host's object goes
 * away.
 */
#include "game/round/tav_game_controller.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace game {
namespace {

TEST(TavGameControllerTest, TheFirstHostShowsItsLevelAndASecondRemovesItself) {
  engine::World world;
  world.MakeCurrent();
  engine::GameObject* level = world.CreateObject("Level");
  level->SetActive(false);
  auto* host = world.CreateObject("Host")->AddComponent<TavGameController>();
  // Set before the frame runs, because Start reads it to show the level.
  host->currentLevelClone = level;
  engine::GameObject* second = world.CreateObject("Second Host");
  second->AddComponent<TavGameController>();
  // Both the first host's Start and the second object's removal must be done by the end of this
  // frame.
  world.Frame(1.0f / 60);
  EXPECT_EQ(TavGameController::Instance.get(), host);
  EXPECT_EQ(host->gameState, GAMESTATE::Playing);
  EXPECT_TRUE(level->activeSelf());
  EXPECT_EQ(level->transform()->parent(), host->transform());
  EXPECT_EQ(world.Find("Second Host"), nullptr);
}

}  // namespace
}  // namespace game
