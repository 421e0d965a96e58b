/*
 * Collects the challenge buttons under content once and hands them their level lists.
 * MenuController calls the SetUp without arguments and then Show; the overloads that take a list
 * reuse the same one-time Init.
 */
#include "game/screens/mode_button_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "game/screens/button_abstract.h"
#include "game/screens/challenge_mode_btn.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ModeButtonManager);

void ModeButtonManager::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("centeredButton", centeredButton);
  v.Field("currentStage", currentStage);
}

void ModeButtonManager::Init() {
  if (isInit) return;
  // The flag is set before content is checked, so content must be assigned before the first call;
  // later calls return at once.
  isInit = true;
  engine::Transform* buttons = content;
  if (!buttons) return;
  for (int i = 0; i < kChallengeButtons && i < buttons->childCount(); ++i)
    if (auto* button = buttons->GetChild(i)->gameObject()->GetComponent<ChallengeModeBtn>()) {
      button->Init(this);
      list.emplace_back(button);
    }
}

void ModeButtonManager::SetUp() {
  Init();
  lists_ = DataLoader::LoadNew();
  constexpr std::array<GameModeNew, 2> kButtonLists{GameModeNew::TimeLimit, GameModeNew::BottleGlass};
  // Lists go by position in list, not by child index: a child without a ChallengeModeBtn is
  // skipped and later buttons move up. A third button gets no list here.
  for (size_t i = 0; i < kButtonLists.size() && i < list.size(); ++i)
    if (ButtonAbstract* button = list[i]) button->SetUp(lists_[static_cast<size_t>(kButtonLists[i])].get());
}

void ModeButtonManager::SetUp(Data* levels) {
  data = levels;
  Init();
}

void ModeButtonManager::SetUp(Data* levels, int) {
  SetUp(levels);
  for (ButtonAbstract* button : list)
    if (button) button->SetUp(levels);
}

void ModeButtonManager::Show(bool toMenu) {
  if (!toMenu) {
    Active();
    return;
  }
  if (ButtonManager* before = previous) before->Deactive();
  gameObject()->SetActive(true);
}

}  // namespace game
