/*
 * Turns the level menu's page once per accepted press, with isClick as the latch between
 * OnPointerDown and Perform.
 */
#include "game/screens/next_chapter.h"

#include "engine/core/component_registry.h"
#include "game/screens/level_button_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(NextChapter);

void NextChapter::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("isClick", isClick);
}

void NextChapter::OnPointerDown(engine::PointerEventData& data) {
  if (isClick) return;
  isClick = true;
  Base::OnPointerDown(data);
}

void NextChapter::Perform() {
  if (LevelButtonManager* levels = levelButtonManager) levels->NextChapter();
  // Cleared even without a levelButtonManager; otherwise the control would ignore later presses.
  isClick = false;
}

}  // namespace game
