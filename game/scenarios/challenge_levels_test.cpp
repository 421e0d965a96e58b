// The time-limit and bottle challenges end to end: every level is won, with seed 0, by the
// replay kept beside it, and the win moves the challenge on to its next level.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"
#include "game/replay/replay.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"
#include "game/round/level_generator.h"

namespace game {
namespace {

struct Challenge {
  const char* list;
  ChallengeMode mode;
  int levels;
};

void ExpectKeptReplaysWin(const Challenge& challenge) {
  for (int level = 1; level <= challenge.levels; ++level) {
    const std::string name = std::string(challenge.list) + "/Level " + std::to_string(level);
    const std::filesystem::path file =
        std::filesystem::path(PARABOLA_CONTENT_DIR) / "solutions" / challenge.list / ("Level " + std::to_string(level) + ".json");
    std::string error;
    const std::optional<Replay> replay = Replay::Load(file, error);
    ASSERT_TRUE(replay) << error;
    ASSERT_EQ(replay->startLevel, name) << file;
    EXPECT_EQ(replay->seed, 0) << file;
    Session session(Session::ForReplay(*replay));
    ASSERT_TRUE(session.StartLevel(replay->startLevel)) << name;
    ASSERT_TRUE(session.Play(*replay, file.string(), error)) << error;
    EXPECT_EQ(session.round()->GameState, GAMESTATE::EndGame) << name;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::ChallengeLevel(challenge.mode), 1), level + 1) << name << " was not won";
  }
}

TEST(ChallengeLevelsTest, EveryTimeLimitLevelIsWonByItsKeptReplay) {
  ExpectKeptReplaysWin({"TimeLimit", ChallengeMode::TimeLimit, LevelGenerator::kDefaultChallengeLevels[0]});
}

TEST(ChallengeLevelsTest, EveryBottleLevelIsWonByItsKeptReplay) {
  ExpectKeptReplaysWin({"BottleGlass", ChallengeMode::ShotTheBottle, LevelGenerator::kDefaultChallengeLevels[1]});
}

// The kept climb scores with clean shots in a row, misses three times, declines the continue and
// ends; the game-over panel keeps the best score.
TEST(ChallengeLevelsTest, TheKeptClimbScoresThenEndsAfterThreeMisses) {
  const std::filesystem::path file = std::filesystem::path(PARABOLA_CONTENT_DIR) / "solutions" / "Endless" / "Level 1.json";
  std::string error;
  const std::optional<Replay> replay = Replay::Load(file, error);
  ASSERT_TRUE(replay) << error;
  Session session(Session::ForReplay(*replay));
  ASSERT_TRUE(session.StartLevel(replay->startLevel));
  ASSERT_TRUE(session.Play(*replay, file.string(), error)) << error;
  const GameController& round = *session.round();
  EXPECT_GE(round.currentScoreEndless, 10);
  EXPECT_EQ(round.GameState, GAMESTATE::EndGame);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kScoreEndless, 0), round.currentScoreEndless);
}

}  // namespace
}  // namespace game
