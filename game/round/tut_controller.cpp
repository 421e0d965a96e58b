/*
 * Opens the tutorial panel with one hand and holds the back key locked until the panel closes.
 * ShowHand locks the key through Active, and ClosePanel undoes both.
 */
#include "game/round/tut_controller.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/log.h"
#include "game/round/round_host.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(TutController);

void TutController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("listTut", listTut);
}

void TutController::Active() {
  if (RoundHost* app = RoundHost::Instance) app->SetCanBack(false);
}

void TutController::ClosePanel() {
  if (RoundHost* app = RoundHost::Instance) app->SetCanBack(true);
  // ShowHand does not hide a hand shown earlier, so closing clears them all.
  for (engine::GameObject* hand : listTut)
    if (hand) hand->SetActive(false);
  gameObject()->SetActive(false);
}

void TutController::ShowHand(int index) {
  gameObject()->SetActive(true);
  Active();
  // An index outside the list and an empty slot both end as null, which is logged instead of
  // shown.
  engine::GameObject* hand = index >= 0 && index < static_cast<int>(listTut.size()) ? listTut[static_cast<size_t>(index)].get() : nullptr;
  if (!hand) {
    engine::LogWarning("tutorial \"" + gameObject()->name() + "\": no hand " + std::to_string(index));
    return;
  }
  hand->SetActive(true);
}

}  // namespace game
