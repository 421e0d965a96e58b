#pragma once
// The chapter-menu control (on the pause panel it keeps the round's kind of play).
#include "game/screens/press_button.h"

namespace game {

class SelectChapter final : public PressButton {
  PARABOLA_COMPONENT(SelectChapter, PressButton)
 public:
  std::string_view Call() const override { return "Controller.OnClickChapterBtn"; }

 protected:
  void Perform() override;
};

}  // namespace game
