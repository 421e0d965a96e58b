#pragma once
// The tutorial pop-up of a round's first levels: one hand per kind of goal (cups, stars,
// glasses). While it is open the back key does nothing.
#include <vector>

#include "engine/core/ref.h"
#include "game/shared/panel_interface.h"

namespace game {

class TutController : public PanelInterface {
  PARABOLA_COMPONENT(TutController, PanelInterface)
 public:
  static constexpr int kHands = 3;

  void Visit(engine::FieldVisitor& v) override;
  void Active() override;
  void ClosePanel() override;

  // Opens the panel with the hand of `index` (0 cups, 1 stars, 2 glasses).
  void ShowHand(int index);

  std::vector<engine::Ref<engine::GameObject>> listTut = std::vector<engine::Ref<engine::GameObject>>(kHands);
};

}  // namespace game
