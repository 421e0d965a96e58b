/*
 * Runs the game headless and checks what a session leaves behind. The usual path is to build a
 * session, which loads its scene, start a level by name, run frames or play a replay, and then
 * read the round controller or the JSON dump. StartLevel has to come after the scene load, since
 * it needs the controllers found there. Level names are parsed by a static method and are tested
 * without a session.
 */
#include "game/replay/session.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/testing/scoped_temp_dir.h"
#include "engine/platform/user_data_dir.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"
#include "game/round/testing/template_content.h"

namespace game {
namespace {

using TemplateLevelContent = testing::TemplateContent;

TEST(SessionTest, LevelNamesAreReadStrictly) {
  EXPECT_EQ(Session::ParseLevelName("Normal/Level 3"), std::make_pair(GameModeNew::Normal, 3));
  EXPECT_EQ(Session::ParseLevelName("TimeLimit/Level 27"), std::make_pair(GameModeNew::TimeLimit, 27));
  // In turn: no space and number after "Level", a number below 1, characters after the number, an
  // unknown list, no slash, and a lower-case prefix.
  for (const char* bad : {"Normal/Level", "Normal/Level 0", "Normal/Level 3x", "Hard/Level 1", "Level 3", "Normal/level 3"})
    EXPECT_FALSE(Session::ParseLevelName(bad)) << bad;
}

// Headless runs keep their prefs and analytics in memory: the player's data folder is not even
// created.
TEST(SessionTest, AHeadlessSessionLeavesThePlayersDataFolderAlone) {
  engine::testing::ScopedTempDir dir;
  const std::filesystem::path folder = dir.path() / "player";
  // Set before the session exists, so that a folder created during its start would be noticed.
  engine::SetUserDataDir(folder);
  {
    // The inner scope ends the session before the folder is looked for, so its teardown is covered
    // too.
    Session session;
    ASSERT_TRUE(session.ready());
    ASSERT_TRUE(session.StartLevel("Normal/Level 1"));
    session.RunSeconds(0.5f);
  }
  engine::SetUserDataDir({});
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(TemplateLevelContent, ALevelStartsPlayingWithItsFirstBallOut) {
  Session session;
  ASSERT_TRUE(session.ready());
  ASSERT_TRUE(session.StartLevel("Normal/Level 1"));
  // Half a second is 0.5 * 60 = 30 frames.
  session.RunSeconds(0.5f);
  GameController* round = session.round();
  ASSERT_TRUE(round && round->levelMap);
  EXPECT_EQ(round->GameState, GAMESTATE::Playing);
  EXPECT_EQ(round->levelMap->gameObject()->name(), "Level 1");
  EXPECT_EQ(round->levelMap->content->name(), "map0");
  EXPECT_TRUE(round->currentBallObj && round->currentBallObj->activeInHierarchy());
  EXPECT_EQ(round->numberOfBall, 3);
  EXPECT_GT(round->timeTut, engine::Time::time());  // the idle hint waits before it shows
}

TEST_F(TemplateLevelContent, AThrowUsesABallAndPlaysTheSameTwice) {
  const std::string text = R"({"seed": 3, "start": {"level": "Normal/Level 1"},
    "steps": [{"wait": 0.6}, {"drag": {"from": [0, -5.5], "to": [-1, -8], "seconds": 0.4}}, {"wait": 1}]})";
  std::string error;
  const auto replay = Replay::Parse(text, "throw.json", error);
  ASSERT_TRUE(replay) << error;
  nlohmann::json dumps[2];
  for (auto& dump : dumps) {
    // Each pass gets a new session with the replay's seed, and the first is destroyed before the
    // second begins, so neither inherits state from the other.
    Session session(Session::ForReplay(*replay));
    // Play only runs the steps; the start level named in the replay is left to the caller.
    ASSERT_TRUE(session.StartLevel(replay->startLevel));
    ASSERT_TRUE(session.Play(*replay, "throw.json", error)) << error;
    dump = session.Dump();
  }
  EXPECT_EQ(dumps[0]["round"]["currentBall"], 1);
  EXPECT_EQ(dumps[0]["round"]["GameState"], "Playing");
  EXPECT_EQ(dumps[0]["round"]["currentLevel"], 1);
  // Comparing the whole dumps as text catches a difference in any part, not just in the counters
  // above.
  EXPECT_EQ(dumps[0].dump(), dumps[1].dump());
}

TEST_F(TemplateLevelContent, UnknownLevelsAndBadNamesDoNotStart) {
  Session session;
  // This name parses as (Normal, 99) and so gets past the name check, while the next one has no
  // slash and is refused there.
  EXPECT_FALSE(session.StartLevel("Normal/Level 99"));
  EXPECT_FALSE(session.StartLevel("Level 1"));
}

}  // namespace
}  // namespace game
