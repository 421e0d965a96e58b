// The HUD in the main scene: a level started the way a level button starts it.
#include <gtest/gtest.h>

#include "game/replay/session.h"
#include "game/round/game_controller.h"
#include "game/round/game_ui.h"
#include "game/round/testing/template_content.h"

namespace game {
namespace {

using HudInRound = testing::TemplateContent;

// Starts Level 1 in a full session, reads the HUD through the round's own ui reference, then
// throws one ball and checks that the first icon fades while the second stays opaque.
TEST_F(HudInRound, TheMainSceneShowsTheLevelItsGoalAndDimsAThrownBall) {
  Session session;
  ASSERT_TRUE(session.ready());
  ASSERT_TRUE(session.StartLevel("Normal/Level 1"));
  session.RunSeconds(1);
  GameController* round = session.round();
  ASSERT_TRUE(round);
  GameUI* hud = round->ui;
  ASSERT_TRUE(hud && hud->gameObject()->activeInHierarchy());
  EXPECT_EQ(hud->levelText->text, "LEVEL 1");
  EXPECT_EQ(hud->levelSub->text, "Land the ball in the cup");
  ASSERT_TRUE(hud->currentModeText);
  EXPECT_EQ(hud->currentModeText->text, "0/1");
  EXPECT_FLOAT_EQ(hud->BallIcon(0)->color().a, 1);
  // A pull of 1 left and 2.5 down; the ball flies the opposite way, up and to the right.
  session.Drag({0, -5.5f}, {-1, -8});
  // The dimming is given half a second, and the check below asks only for an alpha under 0.2, not
  // an exact value.
  session.RunSeconds(0.5f);
  EXPECT_LT(hud->BallIcon(0)->color().a, 0.2f) << "the thrown ball's icon is dimmed";
  EXPECT_FLOAT_EQ(hud->BallIcon(1)->color().a, 1);
}

}  // namespace
}  // namespace game
