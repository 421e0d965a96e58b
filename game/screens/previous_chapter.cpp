/*
 * Passes a finished press to the assigned LevelButtonManager, and does nothing when none is set.
 */
#include "game/screens/previous_chapter.h"

#include "engine/core/component_registry.h"
#include "game/screens/level_button_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(PreviousChapter);

void PreviousChapter::Perform() {
  if (LevelButtonManager* levels = levelButtonManager) levels->Previoushapter();
}

}  // namespace game
