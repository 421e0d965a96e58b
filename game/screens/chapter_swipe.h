#pragma once
// Turns the level menu's page with a sideways swipe: a drag mostly to the left, longer than a
// fifth of the screen's width, shows the next chapter; to the right, the previous one (none
// before the first chapter, as with its control). Shorter or mostly upright drags do nothing,
// and a drag never counts as a press on the level button it started on.
#include "engine/core/behaviour.h"
#include "engine/ui/pointer_handler.h"
#include "game/screens/level_button_manager.h"

namespace game {

class ChapterSwipe final : public engine::Behaviour, public engine::PointerHandler {
  PARABOLA_COMPONENT(ChapterSwipe, engine::Behaviour)
 public:
  // The share of the screen's width a swipe must cover.
  static constexpr float kMinSwipeShare = 0.2f;

  void Visit(engine::FieldVisitor& v) override;

  unsigned handledPointerEvents() const override { return BeginDrag | Drag | EndDrag; }
  void OnBeginDrag(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData&) override {}
  void OnEndDrag(engine::PointerEventData& data) override;

  // -1 for a swipe to the previous chapter, +1 to the next, 0 for none, for a drag from `from`
  // to `to` on a screen `screenWidth` pixels wide.
  static int PageTurnOf(glm::vec2 from, glm::vec2 to, float screenWidth);

  engine::Ref<LevelButtonManager> levelButtonManager;
};

}  // namespace game
