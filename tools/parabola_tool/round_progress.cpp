#include "tools/parabola_tool/round_progress.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/mechanisms/door_button.h"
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
    default: return map->numberOfCup;
  }
}

void CollectActive(engine::GameObject& object, const TargetKind::Predicate& counts,
                   std::vector<engine::Ref<engine::GameObject>>& out) {
  if (!object.activeInHierarchy()) return;
  if (counts(object)) out.emplace_back(&object);
  const engine::Transform& transform = *object.transform();
  for (int i = 0; i < transform.childCount(); ++i) CollectActive(*transform.GetChild(i)->gameObject(), counts, out);
}
}  // namespace

RoundProgress::RoundProgress(const game::GameController& round) : round_(round), goal_(GoalOf(round.levelMap.get())) {}

int RoundProgress::Reached() const {
  if (Won()) return goal_;
  const game::LevelMap* map = round_.levelMap;
  if (!map) return 0;
  switch (map->gamemode) {
    case MODE::MODE2: return round_.currentStarCollected;
    case MODE::MODE3: return map->numberOfGlass - round_.numberOfGlass;
    default: return round_.currentCupSuccess;
  }
}

// A won normal round stores the level as won; that is what the player's progress keeps.
bool RoundProgress::Won() const {
  const game::PrefInfo1* store = game::PrefInfo1::Instance;
  return store && store->GetStateLevel(round_.currentLevel) == game::PrefInfo1::kLevelWon;
}

bool RoundProgress::Lost() const { return round_.GameState == game::GAMESTATE::EndGame && !Won(); }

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
  CollectActive(*map->content, TargetKind::ScoredBy(map->gamemode), targets);
  return targets;
}

}  // namespace tool
