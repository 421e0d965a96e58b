#pragma once
// Base of the level menu's two paging controls: each turns the level menu `levelButtonManager`
// one chapter on or back.
#include "game/screens/level_button_manager.h"
#include "game/screens/press_button.h"

namespace game {

class ChapterPageButton : public PressButton {
 public:
  using Base = PressButton;
  static constexpr const char* kTypeName = "ChapterPageButton";

  void Visit(engine::FieldVisitor& v) override;

  engine::Ref<LevelButtonManager> levelButtonManager;
};

}  // namespace game
