// The fifth chapter, of spikes, saws and TNT: every level is won by the replay kept beside it,
// and the hazards cost the round as a player would expect.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "game/mechanisms/tnt.h"
#include "game/progress/pref_keys.h"
#include "game/replay/replay.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"
#include "game/scenarios/testing/kept_solutions.h"

namespace game {
namespace {

std::unique_ptr<Session> Play(const Replay& replay, const std::string& source) {
  auto session = std::make_unique<Session>(Session::ForReplay(replay));
  EXPECT_TRUE(session->StartLevel(replay.startLevel)) << source;
  std::string error;
  EXPECT_TRUE(session->Play(replay, source, error)) << error;
  return session;
}

// The one crate of the level being played.
TNT* PlayedCrate() {
  for (const engine::GameObject* root : engine::World::Current()->roots())
    if (TNT* crate = root->GetComponentInChildren<TNT>()) return crate;
  return nullptr;
}

TEST(ChapterFiveTest, EveryLevelIsWonByItsKeptSolution) { testing::ExpectKeptSolutionsWin(49, 60); }

// Level 52's cup is shut by a crate: the kept throw lands on it, lights the fuse, and the cup
// counts the ball only after the crate has blown.
TEST(ChapterFiveTest, TheLidCrateBlowsBeforeTheBallDropsIntoTheCup) {
  auto replay = testing::LoadKeptSolution(52);
  ASSERT_TRUE(replay);
  replay->steps.back() = ReplayWait{0};
  const auto session = Play(*replay, testing::KeptSolutionFile(52).string());
  TNT* crate = PlayedCrate();
  ASSERT_NE(crate, nullptr);
  int armedAt = -1, blownAt = -1, countedAt = -1;  // frames
  for (int frame = 0; frame < 8 * 60 && countedAt < 0; ++frame) {
    session->RunFrames(1);
    if (armedAt < 0 && crate->isExploded) armedAt = frame;
    if (blownAt < 0 && crate->blown()) blownAt = frame;
    const GameController* round = session->round();
    if (round->CurrentCupSuccess() > 0 || round->GameState == GAMESTATE::EndGame) countedAt = frame;
  }
  ASSERT_GE(armedAt, 0);
  EXPECT_NEAR(blownAt - armedAt, 72, 2) << "the fuse burns 1.2 s";
  EXPECT_GT(countedAt, blownAt);
  session->RunSeconds(3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::LevelState(52), -1), 2);
}

}  // namespace
}  // namespace game
