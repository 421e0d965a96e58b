/*
 * Forwards a finished press to Controller's chapter action, or does nothing without a Controller.
 */
#include "game/screens/select_chapter.h"

#include "engine/core/component_registry.h"
#include "game/screens/controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(SelectChapter);

void SelectChapter::Perform() {
  if (Controller* app = Controller::Instance) app->OnClickChapterBtn();
}

}  // namespace game
