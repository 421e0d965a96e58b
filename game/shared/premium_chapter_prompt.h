#pragma once
// What the chapter and level menus ask of the premium-chapter prompt: which chapter it is about,
// and to show itself outside a round. The premium prompt implements it.
#include "game/shared/panel_interface.h"

namespace game {

class PremiumChapterPrompt : public PanelInterface {
 public:
  using Base = PanelInterface;
  static constexpr const char* kTypeName = "PremiumChapterPrompt";

  // Fills the prompt in for `chap` when it is opened from the menus or the home screen.
  virtual void DisplayOutGame() = 0;

  int chap = 0;
};

}  // namespace game
