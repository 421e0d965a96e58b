/*
 * Measures a running round against its level's goal by reading the round's state afresh on each
 * call. Only the goal is taken once, at construction, so the round must outlive this object and
 * should already have its map by then, or the goal stays 0. The win is read from stored progress
 * rather than from the counters; Reached and Lost both ask Won first. Target and switch lookups
 * walk the object tree from a root that depends on the level's rule.
 */
#include "tools/parabola_tool/round_progress.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/mechanisms/door_button.h"
#include "game/progress/pref_info.h"
#include "game/progress/pref_info1.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"
#include "tools/parabola_tool/target_kind.h"

namespace tool {
namespace {
using game::MODE;

int GoalOf(const game::LevelMap* map) {
  if (!map) return 0;
  switch (map->gamemode) {
    case MODE::MODE2: return map->numberOfStar;
    case MODE::MODE3: return map->numberOfGlass;
    case MODE::MODE4: return map->Challenge_TotalTargetBall;
    case MODE::MODE5: return map->Challenge_TotalTargetBottle;
    default: return map->numberOfCup;
  }
}

bool IsTimed(const game::LevelMap* map) {
  return map && (map->gamemode == MODE::MODE4 || map->gamemode == MODE::MODE5);
}

void CollectActive(engine::GameObject& object, const TargetKind::Predicate& counts,
                   std::vector<engine::Ref<engine::GameObject>>& out) {
  // An inactive object ends the walk here, so nothing below it is looked at either; hidden targets
  // and buttons are not counted.
  if (!object.activeInHierarchy()) return;
  if (counts(object)) out.emplace_back(&object);
  const engine::Transform& transform = *object.transform();
  for (int i = 0; i < transform.childCount(); ++i) CollectActive(*transform.GetChild(i)->gameObject(), counts, out);
}
}  // namespace

RoundProgress::RoundProgress(const game::GameController& round) : round_(round), goal_(GoalOf(round.levelMap.get())) {}

int RoundProgress::Reached() const {
  // Once won, the full goal is reported whatever the counters say.
  if (Won()) return goal_;
  const game::LevelMap* map = round_.levelMap;
  if (!map) return 0;
  switch (map->gamemode) {
    case MODE::MODE2: return round_.currentStarCollected;
    // The round's glass number counts down from the map's: 5 on the map and 2 left in the round
    // gives 3 reached.
    case MODE::MODE3: return map->numberOfGlass - round_.numberOfGlass;
    case MODE::MODE5: return round_.numberGlassBreak;
    default: return round_.currentCupSuccess;
  }
}

// A won normal round stores the level as won, a won challenge round the next level of its
// challenge; that is what the player's progress keeps.
bool RoundProgress::Won() const {
  // The stored challenge level has to lie beyond the one being played: on level 3, a stored 4 is a
  // win and a stored 3 is not.
  if (round_.gameMode == game::GameMode::Challenge)
    return game::PrefInfo::GetChallengeLevel(round_.challengeMode) > round_.currentLevel;
  const game::PrefInfo1* store = game::PrefInfo1::Instance;
  return store && store->GetStateLevel(round_.currentLevel) == game::PrefInfo1::kLevelWon;
}

bool RoundProgress::timed() const { return IsTimed(round_.levelMap.get()); }

// A timed round that has reached its goal waits a second for its win with the round already
// ended; it is not lost.
bool RoundProgress::Lost() const {
  if (round_.GameState != game::GAMESTATE::EndGame || Won()) return false;
  // With a goal of 5, a timed round that ended on 5 is still waiting for its win, while one that
  // ended on 4 is lost. An untimed round that ended without a win is lost at once.
  return !IsTimed(round_.levelMap.get()) || Reached() < goal_;
}

int RoundProgress::SwitchesPressed() const {
  const game::LevelMap* map = round_.levelMap;
  if (!map || !map->content) return 0;
  std::vector<engine::Ref<engine::GameObject>> pressed;
  CollectActive(
      *map->content,
      [](const engine::GameObject& object) {
        const auto* button = object.GetComponent<game::DoorButton>();
        return button && button->isPress;
      },
      pressed);
  return static_cast<int>(pressed.size());
}

std::vector<engine::Ref<engine::GameObject>> RoundProgress::OpenTargets() const {
  std::vector<engine::Ref<engine::GameObject>> targets;
  const game::LevelMap* map = round_.levelMap;
  if (!map || !map->content) return targets;
  // Timed cups come from the round's pool, timed glasses stand beside the level's copy.
  engine::GameObject* searched = map->content;
  if (map->gamemode == MODE::MODE4) searched = round_.beerCupPool;
  if (map->gamemode == MODE::MODE5) searched = map->gameObject();
  if (searched) CollectActive(*searched, TargetKind::ScoredBy(map->gamemode), targets);
  return targets;
}

}  // namespace tool
