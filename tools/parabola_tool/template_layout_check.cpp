/*
 * Checks the positions and names of a template's children and reports each mismatch on the object
 * where it was found. Run starts at the root's child 0 and goes on past most problems, so one pass
 * can report several; a check stops early only when the object it needs next is absent. Which of
 * the later checks apply depends on the map's rule.
 */
#include "tools/parabola_tool/template_layout_check.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/round/level_map.h"
#include "tools/parabola_tool/checked_template.h"

namespace tool {
namespace {
// Gives null when there is no child at that index, so callers can test for a missing child and
// report it.
const engine::GameObject* Child(const engine::GameObject& parent, int index) {
  const engine::Transform* child = parent.transform()->GetChild(index);
  return child ? child->gameObject() : nullptr;
}

// The index of the direct child named `name`, or -1.
int ChildIndex(const engine::GameObject& parent, const std::string& name) {
  const engine::Transform& transform = *parent.transform();
  for (int i = 0; i < transform.childCount(); ++i)
    if (transform.GetChild(i)->gameObject()->name() == name) return i;
  return -1;
}

void CheckBallSlots(CheckedTemplate& checked, const engine::GameObject& dynamic) {
  const engine::GameObject* holder = Child(dynamic, 1);
  if (!holder) {
    checked.ReportAt(dynamic, "\"Dynamic\" has no child 1 (the holder of the ball slots)");
    return;
  }
  const int slots = holder->transform()->childCount();
  // Only too few slots are reported; extra ones pass.
  if (slots < game::LevelMap::kBallSlots)
    checked.ReportAt(*holder, "the ball holder \"" + holder->name() + "\" has " + std::to_string(slots) +
                                  " ball slots; the round expects " + std::to_string(game::LevelMap::kBallSlots));
}

void CheckDynamic(CheckedTemplate& checked, const engine::GameObject& map) {
  // Found by name first and compared by position after, so a missing "Dynamic" and a misplaced one
  // get different messages.
  const int index = ChildIndex(map, "Dynamic");
  if (index < 0) {
    checked.ReportAt(map, "the template map \"" + map.name() + "\" has no child named \"Dynamic\"");
    return;
  }
  if (index != 0)
    checked.ReportAt(map, "\"Dynamic\" is child " + std::to_string(index) +
                              " of the template map; the round takes child 0 as the moving part");
  // A misplaced "Dynamic" still has its ball slots checked. The index came from ChildIndex, so
  // this child exists.
  CheckBallSlots(checked, *Child(map, index));
}

void CheckSpawnPoints(CheckedTemplate& checked, const engine::GameObject& map, const char* mode) {
  // Does not return, so a map lacking both children gets both messages.
  if (ChildIndex(map, "BallPosition") < 0)
    checked.ReportAt(map, std::string("a ") + mode + " map needs a child named \"BallPosition\" (the ball start)");
  const int checkPoint = ChildIndex(map, "CheckPoint");
  if (checkPoint < 0) {
    checked.ReportAt(map, std::string("a ") + mode + " map needs a child named \"CheckPoint\" (the spawn points)");
    return;
  }
  const engine::GameObject& holder = *Child(map, checkPoint);
  // An empty holder is reported on the holder itself, not on the map.
  if (holder.transform()->childCount() == 0) checked.ReportAt(holder, "\"CheckPoint\" holds no spawn points");
}

bool IsTimed(game::MODE mode) { return mode == game::MODE::MODE4 || mode == game::MODE::MODE5; }
}  // namespace

void TemplateLayoutCheck::Run(CheckedTemplate& checked) {
  const engine::GameObject& root = checked.root();
  // Every later check starts from this map, so without it there is one message and nothing more.
  const engine::GameObject* map = Child(root, 0);
  if (!map) {
    checked.ReportAt(root, "the root has no child 0 (the template map)");
    return;
  }
  CheckDynamic(checked, *map);
  if (!Child(*map, 3)) checked.ReportAt(*map, "the template map has no child 3 (the stickman holder)");
  // May be null; the checks that depend on the rule are then skipped, while those above have
  // already run.
  const game::LevelMap* levelMap = checked.levelMap();
  if (levelMap && IsTimed(levelMap->gamemode)) CheckSpawnPoints(checked, *map, game::ToString(levelMap->gamemode));
  // The bottles and glasses of a bottle map are placed under child 0 of the root's child 2.
  const engine::GameObject* spawned = Child(root, 2);
  // Child 0 is looked up only if the root's child 2 exists; lacking either one gives the same
  // message.
  if (levelMap && levelMap->gamemode == game::MODE::MODE5 && !(spawned && Child(*spawned, 0)))
    checked.ReportAt(root, "a MODE5 map needs a root child 2 with a child 0 (where its bottles and glasses go)");
}

}  // namespace tool
