#pragma once
// Opens the chapter menu (from the home screen, or from the pause panel, closing the round).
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
