// The first chapter end to end: every level is won by the replay kept beside it, and the rounds'
// stars, saved progress and losses come out as the player would see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"
#include "game/replay/replay.h"
#include "game/replay/session.h"
#include "game/round/game_controller.h"
#include "game/scenarios/testing/kept_solutions.h"

namespace game {
namespace {

// A throw as the replays write it: pressed mid-screen, dragged by `pull` (the ball flies the
// other way).
ReplayDrag Throw(glm::vec2 pull) {
  const glm::vec2 press{0.5f, -1.0f};
  return ReplayDrag{press, press + pull, 0.3, false};
}

Replay LevelReplay(int level, const std::vector<glm::vec2>& pulls, double lastWait) {
  Replay replay;
  replay.startLevel = "Normal/Level " + std::to_string(level);
  replay.steps.push_back(ReplayWait{0.6});
  for (const glm::vec2 pull : pulls) {
    replay.steps.push_back(Throw(pull));
    replay.steps.push_back(ReplayWait{1.2});
  }
  std::get<ReplayWait>(replay.steps.back()).seconds = lastWait;
  return replay;
}

struct Played {
  std::unique_ptr<Session> session;
  GameController* round = nullptr;
};

Played Play(const Replay& replay, const std::string& source) {
  Played played{std::make_unique<Session>(Session::ForReplay(replay))};
  EXPECT_TRUE(played.session->StartLevel(replay.startLevel)) << source;
  std::string error;
  EXPECT_TRUE(played.session->Play(replay, source, error)) << error;
  played.round = played.session->round();
  return played;
}

int Stored(const std::string& key) { return engine::PlayerPrefs::GetInt(key, -1); }

TEST(ChapterOneTest, EveryLevelIsWonByItsKeptSolution) { testing::ExpectKeptSolutionsWin(1, 12); }

// Level 1 offers three balls; its cup stands on the open grass.
constexpr glm::vec2 kIntoTheCup{-2.057f, -2.832f};
constexpr glm::vec2 kShortOfIt{-0.8f, 0.0f};

TEST(ChapterOneTest, WinningWithTheFirstSecondOrThirdBallGivesThreeTwoAndOneStars) {
  struct Case {
    std::vector<glm::vec2> pulls;
    int star;
  };
  for (const Case& c : {Case{{kIntoTheCup}, 3}, Case{{kShortOfIt, kIntoTheCup}, 2},
                        Case{{kShortOfIt, kShortOfIt, kIntoTheCup}, 1}}) {
    Played played = Play(LevelReplay(1, c.pulls, 3.5), "level 1");
    EXPECT_EQ(played.round->GameState, GAMESTATE::EndGame);
    EXPECT_EQ(played.round->star, c.star) << c.pulls.size() << " balls thrown";
    EXPECT_EQ(Stored(PrefKeys::LevelState(1)), 2);
    EXPECT_EQ(Stored(PrefKeys::TotalUnlockedLevel(GameMode::Normal)), 1);
    if (c.star == 3) {
      EXPECT_EQ(Stored(PrefKeys::kCurrentLevel), 1) << "a three-star win goes straight to the win screen";
    }
  }
}

TEST(ChapterOneTest, KnockingTheCupOffItsPostLosesTheRound) {
  Played played = Play(LevelReplay(8, {{-3.8f, -4.0f}}, 2.5), "level 8");
  EXPECT_EQ(played.round->GameState, GAMESTATE::EndGame);
  EXPECT_FALSE(played.round->isInGame) << "the round ended as lost, with balls to spare";
  EXPECT_EQ(played.round->currentBall, 1);
  EXPECT_NE(Stored(PrefKeys::LevelState(8)), 2);
}

TEST(ChapterOneTest, TheStarLevelIsWonJustOverASecondAfterTheLastStar) {
  // Level 4: the first throw takes the near star only, the second the far one.
  Played played = Play(LevelReplay(4, {{-3.716f, -3.346f}, {-2.656f, -3.938f}}, 0), "level 4");
  Session& session = *played.session;
  ASSERT_EQ(played.round->CurrentStarCollected(), 1);
  int frames = 0;
  while (played.round->CurrentStarCollected() < 2 && frames < 180) {
    session.RunFrames(1);
    ++frames;
  }
  ASSERT_EQ(played.round->CurrentStarCollected(), 2);
  session.RunSeconds(1.0f);
  EXPECT_EQ(played.round->GameState, GAMESTATE::Playing);
  session.RunFrames(3);
  EXPECT_EQ(played.round->GameState, GAMESTATE::EndGame);
  EXPECT_EQ(Stored(PrefKeys::LevelState(4)), 2);
  EXPECT_EQ(played.round->star, 2) << "won with the second of three balls";
}

}  // namespace
}  // namespace game
