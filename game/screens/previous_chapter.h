/*
 * Declares a press button that pages the level menu back; Call spells the target method exactly as
 * Perform invokes it.
 */
#pragma once
// The level menu's previous-chapter control.
#include "game/screens/chapter_page_button.h"

namespace game {

class PreviousChapter final : public ChapterPageButton {
  PARABOLA_COMPONENT(PreviousChapter, ChapterPageButton)
 public:
  std::string_view Call() const override { return "LevelButtonManager.Previoushapter"; }

 protected:
  void Perform() override;
};

}  // namespace game
