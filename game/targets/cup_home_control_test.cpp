/*
 * Drops a cup twice, first onto a surface with a chosen tag and then onto the floor below it, and
 * counts the CupDrop sounds heard. Between the drops the cup may be hidden and shown.
 */
#include "game/targets/cup_home_control.h"

#include <gtest/gtest.h>

#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

// A home cup dropped onto a surface, then onto the ground beside it.
int ThudsOfADrop(const char* firstTouch, bool showAgainBeforeTheSecondDrop) {
  testing::CupScene scene;
  scene.MakeFloor({0, -3}, {3, 0.5f})->SetTag(firstTouch);
  scene.MakeFloor({0, -6}, {3, 0.5f});
  engine::GameObject* cup = scene.MakeBall({0, -2.2f});
  cup->SetTag("Untagged");
  cup->AddComponent<CupHomeControl>();
  scene.Run(0.5f);
  if (showAgainBeforeTheSecondDrop) {
    // Going inactive and active again runs OnEnable, which clears isGrounded.
    cup->SetActive(false);
    cup->SetActive(true);
  }
  // This puts the cup below the first floor at -3 and above the second at -6, so its next landing
  // is on the second.
  cup->transform()->SetPosition({0, -5.2f, 0});
  scene.Run(0.5f);
  return scene.Heard("CupDrop");
}

TEST(CupHomeControlTest, ThudsOnlyWhenItsFirstLandingIsOnTheGround) {
  EXPECT_EQ(ThudsOfADrop("Ground", false), 1);
  EXPECT_EQ(ThudsOfADrop("Block", false), 0) << "the first contact was not the ground: silent until shown again";
  EXPECT_EQ(ThudsOfADrop("Block", true), 1) << "shown again, its next landing thuds";
  EXPECT_EQ(ThudsOfADrop("Ground", true), 2);
}

}  // namespace
}  // namespace game
