#pragma once
// The winning replays kept beside the normal levels (content/solutions/Normal/Level N.json), and
// the check that each still wins its level when the game plays it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"
#include "game/replay/replay.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"

namespace game::testing {

inline std::filesystem::path KeptSolutionFile(int level) {
  return std::filesystem::path(PARABOLA_CONTENT_DIR) / "solutions" / "Normal" /
         ("Level " + std::to_string(level) + ".json");
}

// The level's kept replay; a test failure (and nothing) when it cannot be read or names
// another level.
inline std::optional<Replay> LoadKeptSolution(int level) {
  const std::filesystem::path file = KeptSolutionFile(level);
  std::string error;
  std::optional<Replay> replay = Replay::Load(file, error);
  if (!replay) {
    ADD_FAILURE() << error;
    return std::nullopt;
  }
  if (replay->startLevel != "Normal/Level " + std::to_string(level)) {
    ADD_FAILURE() << file << " starts " << replay->startLevel;
    return std::nullopt;
  }
  return replay;
}

// Plays every kept replay of levels first to last and expects each round won and stored so.
inline void ExpectKeptSolutionsWin(int first, int last) {
  for (int level = first; level <= last; ++level) {
    const std::optional<Replay> replay = LoadKeptSolution(level);
    if (!replay) continue;
    const std::string source = KeptSolutionFile(level).string();
    Session session(Session::ForReplay(*replay));
    ASSERT_TRUE(session.StartLevel(replay->startLevel)) << source;
    std::string error;
    ASSERT_TRUE(session.Play(*replay, source, error)) << error;
    EXPECT_EQ(session.round()->GameState, GAMESTATE::EndGame) << source;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::LevelState(level), -1), 2) << source << " was not won";
  }
}

}  // namespace game::testing
