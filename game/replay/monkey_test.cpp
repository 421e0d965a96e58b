/*
 * Tests the invariants on small hand-made dumps, the shrinking on a made-up failure, and the whole
 * monkey on the real game. The first two need no game session, since Shrink takes the failure test
 * as a function. The last two play sessions: one replays the stored failures, the other plays
 * fresh random steps from fixed seeds.
 */
#include "game/replay/monkey.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "game/replay/monkey_invariants.h"

namespace game {
namespace {

using nlohmann::json;

// Builds just the parts of a dump that the invariants read. The defaults break no rule, and
// GameState is "None" so that only the screen name can make a dump count as paused.
json Dump(json ints, std::string screen = "home", double timeScale = 1, json active = {"Canvas/Home"}) {
  return {{"prefs", {{"int", std::move(ints)}}},
          {"screen", std::move(screen)},
          {"timeScale", timeScale},
          {"round", {{"GameState", "None"}}},
          {"active", std::move(active)}};
}

TEST(MonkeyInvariants, EachBrokenRuleIsNamed) {
  // `before` must pass and sets the remembered values; `after` must then fail with a message
  // containing `says`.
  struct Case {
    json before;
    json after;
    std::string errors;
    const char* says;
  };
  const json ints = {{"Coin", 5}, {"Chapter2", 1}, {"LevelState3", 2}, {"StarLevel3", 2}, {"CurrentLevel", 3}};
  const json fine = Dump(ints);
  auto with = [&ints](const char* key, json value) {
    json changed = ints;
    // A null value stands for a pref that is gone, so the key is erased rather than stored as
    // null.
    if (value.is_null()) changed.erase(key);
    else changed[key] = std::move(value);
    return Dump(changed);
  };
  const Case cases[] = {
      {fine, with("Coin", -1), "", "coins went below 0"},
      {fine, with("Chapter2", 3), "", "Chapter2 is 3"},
      {fine, with("LevelState3", 1), "", "LevelState3 went down from 2 to 1"},
      {fine, with("StarLevel3", 1), "", "StarLevel3 went down"},
      {fine, with("CurrentLevel", 2), "", "CurrentLevel went down"},
      {fine, with("StarLevel3", nullptr), "", "StarLevel3 was lost"},
      {fine, fine, "bad.json: broken", "an error was logged: bad.json: broken"},
      {fine, Dump(ints, "home", 1, json::array({"Canvas/Menus"})), "", "Canvas/Home is not showing"},
      {fine, Dump(ints, "home", 0), "", "time has stood still"},
  };
  for (const Case& c : cases) {
    // A fresh object for each case, so that no remembered value leaks into the next one.
    MonkeyInvariants invariants;
    ASSERT_FALSE(invariants.Check(c.before, ""));
    // The 2 s are above the 1 s limit, which matters only to the case with time scale 0.
    const std::optional<std::string> broken = invariants.Check(c.after, c.errors, 2);
    ASSERT_TRUE(broken) << c.says;
    EXPECT_NE(broken->find(c.says), std::string::npos) << *broken;
  }
  // One object for all four checks, because the frozen time must carry over: it goes 0 (paused),
  // 0.5, 0 (running), 0.5.
  MonkeyInvariants invariants;
  EXPECT_FALSE(invariants.Check(Dump({{"Coin", 0}}, "pause", 0, json::array()), "", 60)) << "paused time stands still";
  EXPECT_FALSE(invariants.Check(Dump({{"Coin", 0}}, "game", 0, json::array({"Canvas/GameUI"})), "", 0.5)) << "a level appears frozen";
  EXPECT_FALSE(invariants.Check(Dump({{"Coin", 0}}, "game", 1, json::array({"Canvas/GameUI"})), "", 0.7));
  EXPECT_FALSE(invariants.Check(Dump({{"Coin", 0}}, "game", 0, json::array({"Canvas/GameUI"})), "", 0.5)) << "each freeze counts alone";
}

TEST(Monkey, ShrinkingKeepsOnlyTheStepsTheFailureNeeds) {
  Replay failing = Monkey::Start(3);
  for (int i = 0; i < 40; ++i) failing.steps.push_back(ReplayWait{double(i)});
  // Fails while both the wait of 7 s and the wait of 31 s are there, in that order.
  auto fails = [](const Replay& r) {
    int seen = 0;
    for (const ReplayStep& s : r.steps) {
      const double w = std::get<ReplayWait>(s).seconds;
      // A 31 counts only once the 7 has been seen, so the order matters as well as the presence.
      if ((w == 7 && seen == 0) || (w == 31 && seen == 1)) ++seen;
    }
    return seen == 2;
  };
  // The runs removed are 20, 10, 5, 2 and then 1 steps long, and leave 40, 20, 10, 4 and 2 steps.
  // A last pass of single steps removes nothing and ends the search, far below the 200 attempts
  // allowed.
  const Replay shrunk = Monkey::Shrink(failing, fails);
  ASSERT_EQ(shrunk.steps.size(), 2u);
  EXPECT_EQ(std::get<ReplayWait>(shrunk.steps[0]).seconds, 7);
  EXPECT_EQ(std::get<ReplayWait>(shrunk.steps[1]).seconds, 31);
  EXPECT_EQ(shrunk.seed, 3);
}

// Failures the monkey found, kept as the replays it wrote: each must now play through.
TEST(Monkey, KeptFailuresNoLongerFail) {
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PARABOLA_TEST_DATA_DIR) / "monkey")) {
    std::string error;
    const std::optional<Replay> replay = Replay::Load(entry.path(), error);
    ASSERT_TRUE(replay) << error;
    const std::optional<MonkeyFailure> failure = Monkey::Check(*replay);
    // The message is evaluated only when the expectation fails, so `failure` holds a value
    // wherever it is read.
    EXPECT_FALSE(failure) << entry.path().filename() << ": " << failure->what;
  }
}

// A short run over every screen the monkey reaches from the loading screen, with fixed seeds:
// no invariant may break. A failure prints the replay that reproduces it.
TEST(Monkey, FixedSeedsPlayWithoutBreakingAnything) {
  for (int seed : {1, 2, 3, 4}) {
    const std::optional<MonkeyFailure> failure = Monkey(seed).Run(1000);
    // The printed text is in the format Replay::Load reads, so it can be stored as a file for the
    // test of kept failures.
    EXPECT_FALSE(failure) << "seed " << seed << ": " << failure->what << "\n" << failure->replay.ToJson();
  }
}

}  // namespace
}  // namespace game
