// The second chapter end to end: every level is won by the replay kept beside it, and a level
// with a stickman scene ends with his win reaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_keys.h"
#include "game/replay/replay.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"

namespace game {
namespace {

const std::filesystem::path kSolutions = std::filesystem::path(PARABOLA_CONTENT_DIR) / "solutions";

// The sound each stickman scene makes when its level is won.
const std::map<int, std::string> kStickmanReaction{
    {14, "Stick"},  // the dancer stops dancing
    {18, "Stick"},  // the sleeper wakes up cross
    {21, "Alarm"},  // the thief is caught
    {22, "StickHurt"},
    {23, "Falling"},  // the hanger drops
    {24, "Stick"},
};

TEST(ChapterTwoTest, EveryLevelIsWonByItsKeptSolutionAndItsStickmanReacts) {
  for (int level = 13; level <= 24; ++level) {
    const std::filesystem::path file = kSolutions / "Normal" / ("Level " + std::to_string(level) + ".json");
    std::string error;
    const auto replay = Replay::Load(file, error);
    ASSERT_TRUE(replay) << error;
    ASSERT_EQ(replay->startLevel, "Normal/Level " + std::to_string(level)) << file;
    Session session(Session::ForReplay(*replay));
    ASSERT_TRUE(session.StartLevel(replay->startLevel)) << file;
    ASSERT_TRUE(session.Play(*replay, file.string(), error)) << error;
    EXPECT_EQ(session.round()->GameState, GAMESTATE::EndGame) << file;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::LevelState(level), -1), 2) << file;
    const auto reaction = kStickmanReaction.find(level);
    EXPECT_EQ(session.round()->levelMap->stickMan != nullptr, reaction != kStickmanReaction.end()) << file;
    if (reaction == kStickmanReaction.end()) continue;
    const std::vector<std::string>& heard = SoundManager::Instance->operations();
    EXPECT_NE(std::find(heard.begin(), heard.end(), reaction->second), heard.end()) << file << ": " << reaction->second;
  }
}

}  // namespace
}  // namespace game
