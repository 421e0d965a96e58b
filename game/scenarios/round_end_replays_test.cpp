// The kept replays of the end of a round (testdata/round_end): each is played headless from its
// own starting progress, and the state dump after it shows what the player kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/replay/replay.h"
#include "game/replay/session.h"

namespace game {
namespace {

struct Kept {
  const char* file;
  const char* screen;
  int starLevel1, coin, currentLevel, levelState1;  // -1: not stored
  int playing;                                        // the level in play afterwards; 0: none
};

int IntPref(const nlohmann::json& dump, const char* key) { return dump["prefs"]["int"].value(key, -1); }

TEST(RoundEndReplaysTest, EachReplayEndsWithWhatThePlayerKept) {
  for (const Kept& k : {Kept{"first_three_star_win", "win", 3, 15, 1, 2, 0},
                        Kept{"repeat_win_no_better", "win", 3, 15, 1, 2, 0},
                        Kept{"two_stars_after_one", "win", 2, 10, 1, 2, 0},
                        Kept{"offer_runs_out", "win", 1, 5, 1, 2, 0},
                        Kept{"offer_watched_to_the_end", "win", 3, 15, 1, 2, 0},
                        Kept{"lost_then_skipped", "game", -1, -1, 1, 1, 2},
                        Kept{"paused_then_resumed", "game", -1, -1, -1, -1, 1}}) {
    SCOPED_TRACE(k.file);
    const std::filesystem::path file = std::filesystem::path(PARABOLA_TEST_DATA_DIR) / "round_end" / (std::string(k.file) + ".json");
    std::string error;
    const std::optional<Replay> replay = Replay::Load(file, error);
    ASSERT_TRUE(replay) << error;
    Session session(Session::ForReplay(*replay));
    ASSERT_TRUE(session.StartLevel(replay->startLevel));
    ASSERT_TRUE(session.Play(*replay, file.string(), error)) << error;
    const nlohmann::json dump = session.Dump();
    EXPECT_EQ(dump["screen"], k.screen);
    EXPECT_EQ(IntPref(dump, "StarLevel1"), k.starLevel1);
    EXPECT_EQ(IntPref(dump, "Coin"), k.coin);
    EXPECT_EQ(IntPref(dump, "CurrentLevel"), k.currentLevel);
    EXPECT_EQ(IntPref(dump, "LevelState1"), k.levelState1);
    EXPECT_EQ(dump["timeScale"], 1.0);
    if (k.playing) {
      EXPECT_EQ(dump["round"]["GameState"], "Playing");
      EXPECT_EQ(dump["round"]["currentLevel"], k.playing);
    }
  }
}

}  // namespace
}  // namespace game
