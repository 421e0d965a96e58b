// The chapters of springs and conveyors (61-72) and of hooks, ropes and blower pipes (73-84), end
// to end: every level is won by the replay kept beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"
#include "game/replay/replay.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"

namespace game {
namespace {

const std::filesystem::path kSolutions = std::filesystem::path(PARABOLA_CONTENT_DIR) / "solutions";

TEST(ForceChaptersTest, EveryLevelIsWonByItsKeptSolution) {
  for (int level = 61; level <= 84; ++level) {
    const std::filesystem::path file = kSolutions / "Normal" / ("Level " + std::to_string(level) + ".json");
    std::string error;
    const auto replay = Replay::Load(file, error);
    ASSERT_TRUE(replay) << error;
    ASSERT_EQ(replay->startLevel, "Normal/Level " + std::to_string(level)) << file;
    Session session(Session::ForReplay(*replay));
    ASSERT_TRUE(session.StartLevel(replay->startLevel)) << file;
    ASSERT_TRUE(session.Play(*replay, file.string(), error)) << error;
    EXPECT_EQ(session.round()->GameState, GAMESTATE::EndGame) << file;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::LevelState(level), -1), 2) << file << " was not won";
  }
}

}  // namespace
}  // namespace game
