/*
 * Decides at the end of a drag whether it was a page turn, from the press and release points
 * alone; the path between them does not count.
 */
#include "game/screens/chapter_swipe.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/render/screen.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ChapterSwipe);

void ChapterSwipe::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("levelButtonManager", levelButtonManager);
}

int ChapterSwipe::PageTurnOf(glm::vec2 from, glm::vec2 to, float screenWidth) {
  const glm::vec2 move = to - from;
  // On a screen 1000 wide, a move of (-250, 100) turns forward, while (-250, 130) is too steep, as
  // 250 is less than 2 * 130.
  if (std::abs(move.x) < kMinSwipeShare * screenWidth || std::abs(move.x) < 2 * std::abs(move.y)) return 0;
  return move.x < 0 ? 1 : -1;
}

void ChapterSwipe::OnEndDrag(engine::PointerEventData& data) {
  LevelButtonManager* levels = levelButtonManager;
  if (!levels) return;
  const int turn = PageTurnOf(data.pressPosition, data.position, static_cast<float>(engine::Screen::width()));
  const ChapterButton* shown = levels->currentChapterButton;
  if (turn > 0) levels->NextChapter();
  else if (turn < 0 && shown && shown->previous) levels->Previoushapter();
}

}  // namespace game
