#pragma once
// Plays a normal level's kept winning replay (content/solutions/Normal/Level N.json) headless and
// checks that the round was won and the win stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"
#include "game/replay/replay.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"

namespace game::testing {

inline void ExpectKeptSolutionWins(int level) {
  const std::filesystem::path file = std::filesystem::path(PARABOLA_CONTENT_DIR) / "solutions" / "Normal" /
                                     ("Level " + std::to_string(level) + ".json");
  std::string error;
  const auto replay = Replay::Load(file, error);
  ASSERT_TRUE(replay) << error;
  ASSERT_EQ(replay->startLevel, "Normal/Level " + std::to_string(level)) << file;
  auto session = std::make_unique<Session>(Session::ForReplay(*replay));
  ASSERT_TRUE(session->StartLevel(replay->startLevel)) << file;
  EXPECT_TRUE(session->Play(*replay, file.string(), error)) << error;
  EXPECT_EQ(session->round()->GameState, GAMESTATE::EndGame) << file;
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::LevelState(level), -1), 2) << file;
}

}  // namespace game::testing
