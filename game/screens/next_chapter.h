#pragma once
// The level menu's next-chapter control. A press while the previous one has not yet turned the
// page is ignored, so a quick double press turns one page.
#include "game/screens/chapter_page_button.h"

namespace game {

class NextChapter final : public ChapterPageButton {
  PARABOLA_COMPONENT(NextChapter, ChapterPageButton)
 public:
  void Visit(engine::FieldVisitor& v) override;
  std::string_view Call() const override { return "LevelButtonManager.NextChapter"; }
  void OnPointerDown(engine::PointerEventData& data) override;

  bool isClick = false;

 protected:
  void Perform() override;
};

}  // namespace game
