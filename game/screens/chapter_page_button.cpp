/*
 * Adds the level menu to be turned to the press button's visited fields.
 */
#include "game/screens/chapter_page_button.h"

#include "game/screens/level_button_manager.h"

namespace game {

void ChapterPageButton::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("levelButtonManager", levelButtonManager);
}

}  // namespace game
