// Several games in one process: each session's world keeps its own random generator, clock,
// prefs, ads service and singletons, so sessions on different threads play exactly as one alone.
#include <gtest/gtest.h>

#include <barrier>
#include <filesystem>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/replay/replay.h"
#include "game/replay/replay_player.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"

namespace game {
namespace {

const std::filesystem::path kLevelOneSolution =
    std::filesystem::path(PARABOLA_CONTENT_DIR) / "solutions" / "Normal" / "Level 1.json";

struct Outcome {
  nlohmann::json dump;
  GAMESTATE state = GAMESTATE::Playing;
};

// Plays `replay` in a session of its own; `step` runs between frames, so that two threads can
// keep their frames interleaved.
template <class Step>
Outcome PlayAlone(const Replay& replay, Step&& step) {
  Session session(Session::ForReplay(replay));
  EXPECT_TRUE(session.StartLevel(replay.startLevel));
  ReplayPlayer player(replay, "level 1");
  while (!player.finished()) {
    EXPECT_TRUE(player.BeforeFrame(session.world())) << player.error();
    step();
    session.Frame();
  }
  return {session.Dump(), session.round() ? session.round()->GameState : GAMESTATE::Playing};
}

TEST(WorldsOnThreadsTest, TwoSessionsOnTwoThreadsPlayTheSameLevelAsOneAlone) {
  std::string error;
  const auto replay = Replay::Load(kLevelOneSolution, error);
  ASSERT_TRUE(replay) << error;
  const Outcome alone = PlayAlone(*replay, [] {});
  ASSERT_EQ(alone.state, GAMESTATE::EndGame) << "the kept solution wins the level";

  Outcome side[2];
  std::barrier frames(2);
  std::thread first([&] { side[0] = PlayAlone(*replay, [&] { frames.arrive_and_wait(); }); });
  std::thread second([&] { side[1] = PlayAlone(*replay, [&] { frames.arrive_and_wait(); }); });
  first.join();
  second.join();
  EXPECT_EQ(side[0].dump, alone.dump);
  EXPECT_EQ(side[1].dump, alone.dump);
}

TEST(WorldsOnThreadsTest, TwoSessionsTakingTurnsOnOneThreadEachPlayAsOneAlone) {
  std::string error;
  const auto replay = Replay::Load(kLevelOneSolution, error);
  ASSERT_TRUE(replay) << error;
  const Outcome alone = PlayAlone(*replay, [] {});
  Session first(Session::ForReplay(*replay));
  Session second(Session::ForReplay(*replay));
  ASSERT_TRUE(first.StartLevel(replay->startLevel));
  ASSERT_TRUE(second.StartLevel(replay->startLevel));
  ReplayPlayer firstPlayer(*replay, "first"), secondPlayer(*replay, "second");
  while (!firstPlayer.finished()) {
    ASSERT_TRUE(firstPlayer.BeforeFrame(first.world()));
    first.Frame();
    ASSERT_TRUE(secondPlayer.BeforeFrame(second.world()));
    second.Frame();
  }
  EXPECT_EQ(first.round()->GameState, GAMESTATE::EndGame);
  EXPECT_EQ(first.Dump(), alone.dump);
  EXPECT_EQ(second.Dump(), alone.dump);
}

}  // namespace
}  // namespace game
