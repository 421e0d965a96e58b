/*
 * Forwards a finished press to GameOverPanel's skip action, or does nothing without one.
 */
#include "game/screens/skip_button.h"

#include "engine/core/component_registry.h"
#include "game/screens/game_over_panel.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(SkipButton);

void SkipButton::Perform() {
  if (GameOverPanel* panel = GameOverPanel::Instance) panel->OnClickSkipButton();
}

}  // namespace game
