/*
 * Compares the numbers authored on a level's LevelMap with what the template really contains and
 * reports each mismatch on its field. Run checks the balls first, then either the timed goals
 * (MODE4 and MODE5) or the fixed goals counted from the object tree, and last the water colour.
 * Problems are collected on the CheckedTemplate rather than stopping at the first, so one pass can
 * report several.
 */
#include "tools/parabola_tool/authored_range_check.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/round/level_map.h"
#include "tools/parabola_tool/checked_template.h"
#include "tools/parabola_tool/target_kind.h"

namespace tool {
namespace {
using game::MODE;

// Counts the object itself and everything below it. A match does not end the descent, so a match
// nested inside another adds one more.
int CountObjects(const engine::GameObject& object, const TargetKind::Predicate& counts) {
  int total = counts(object) ? 1 : 0;
  const engine::Transform& transform = *object.transform();
  for (int i = 0; i < transform.childCount(); ++i) total += CountObjects(*transform.GetChild(i)->gameObject(), counts);
  return total;
}

struct Targets {
  int cups = 0;
  int stars = 0;
  int glasses = 0;
};

// What the playable copy will hold: the template map (root child 0), or the root without one.
Targets CountTargets(const engine::GameObject& root) {
  const engine::Transform* map = root.transform()->GetChild(0);
  const engine::GameObject& scope = map ? *map->gameObject() : root;
  return {CountObjects(scope, TargetKind::IsCountingCup), CountObjects(scope, TargetKind::IsStar),
          CountObjects(scope, TargetKind::IsGlass)};
}

std::string Is(const char* field, int value) { return std::string(field) + " is " + std::to_string(value); }

// A goal of at least one, and no more than the level holds.
void CheckGoal(CheckedTemplate& checked, const char* field, int goal, int held, const char* what, bool required) {
  // The lower bound holds only for the goal that the level's mode plays for, so a cup goal of 0
  // passes in a star level.
  if (required && goal < 1)
    checked.ReportField(field, Is(field, goal) + "; the level's rule needs a goal of at least 1");
  // Checked whatever the mode: a goal of 3 with 2 held is reported even where that goal does not
  // decide the round.
  if (goal > held)
    checked.ReportField(field, Is(field, goal) + " but the level holds " + std::to_string(held) + " " + what);
}

void CheckBalls(CheckedTemplate& checked, const game::LevelMap& map) {
  // The upper limit comes from kBallSlots, but the message spells it out as 5, so a change to the
  // constant needs a change to the text.
  if (map.numberOfBall < 1 || map.numberOfBall > game::LevelMap::kBallSlots)
    checked.ReportField("numberOfBall", Is("numberOfBall", map.numberOfBall) + "; a level offers 1 to 5 balls");
}

// Counts the tree once and holds all three goals against it; the mode picks which one is required.
void CheckFixedGoals(CheckedTemplate& checked, const game::LevelMap& map) {
  const Targets held = CountTargets(checked.root());
  CheckGoal(checked, "numberOfCup", map.numberOfCup, held.cups, "counting cups (tag \"TrueCup\")",
            map.gamemode == MODE::MODE1);
  CheckGoal(checked, "numberOfStar", map.numberOfStar, held.stars, "stars (StarTrigger)", map.gamemode == MODE::MODE2);
  CheckGoal(checked, "numberOfGlass", map.numberOfGlass, held.glasses, "glasses (tag \"Glass\")",
            map.gamemode == MODE::MODE3);
  // A ball that lands in a cup leaves play, so each counted cup takes a ball of its own.
  if (map.gamemode == MODE::MODE1 && map.numberOfCup > map.numberOfBall)
    checked.ReportField("numberOfCup", Is("numberOfCup", map.numberOfCup) + " but the level offers " +
                                           std::to_string(map.numberOfBall) + " balls; a ball scores one cup");
}

void CheckTimedGoals(CheckedTemplate& checked, const game::LevelMap& map) {
  // Run calls this for MODE4 and MODE5 only, so anything but MODE4 here means the bottle target.
  const bool cups = map.gamemode == MODE::MODE4;
  const char* field = cups ? "Challenge_TotalTargetBall" : "Challenge_TotalTargetBottle";
  const int target = cups ? map.Challenge_TotalTargetBall : map.Challenge_TotalTargetBottle;
  if (target < 1) checked.ReportField(field, Is(field, target) + "; a timed map needs a target of at least 1");
  // Written as a negated comparison so that NaN, which fails every ordering test, is reported
  // along with zero and negative times.
  if (!(map.Challenge_totalTime > 0))
    checked.ReportField("Challenge_totalTime", "Challenge_totalTime is " + std::to_string(map.Challenge_totalTime) +
                                                   "; a timed map needs a time limit above 0 seconds");
}
}  // namespace

void AuthoredRangeCheck::Run(CheckedTemplate& checked) const {
  const game::LevelMap* map = checked.levelMap();
  if (!map) {
    checked.Report("/components", "the root has no LevelMap component");
    // Every later check reads the map, so there is nothing more to do without it.
    return;
  }
  CheckBalls(checked, *map);
  // Timed maps skip the cup, star and glass goals entirely; those fields can hold any value there
  // without a report.
  if (map->gamemode == MODE::MODE4 || map->gamemode == MODE::MODE5)
    CheckTimedGoals(checked, *map);
  else
    CheckFixedGoals(checked, *map);
  CheckWaterColor(checked, map->waterColor);
}

void AuthoredRangeCheck::CheckWaterColor(CheckedTemplate& checked, int waterColor) const {
  // Returns after the report, so a negative index gets one message and is tested even when the
  // table's size is unknown.
  if (waterColor < 0) {
    checked.ReportField("waterColor", Is("waterColor", waterColor) + "; the water colour table starts at 0");
    return;
  }
  // Without a known size the upper bound is skipped. With 12 entries, 11 is the last index
  // accepted and 12 is reported.
  if (waterColorCount_ && waterColor >= *waterColorCount_)
    checked.ReportField("waterColor", Is("waterColor", waterColor) + " but the water colour table has " +
                                          std::to_string(*waterColorCount_) + " entries (0 to " +
                                          std::to_string(*waterColorCount_ - 1) + ")");
}

}  // namespace tool
