/*
 * Builds the chapter list and leads from it to the level menu. Init collects and links the cards
 * once, and both SetUp overloads go through it; the two-argument one then redraws the cards from
 * the store. OnSelected and Show(true) end in OpenLevelMenu, which hands the chosen card to the
 * menu held in `next`. A card's place in `list` is its chapter number less one, so the order of
 * the children under `content` decides which card is which chapter.
 */
#include "game/screens/chapter_button_manager.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/progress/pref_info.h"
#include "game/progress/pref_info1.h"
#include "game/screens/chapter_button.h"
#include "game/screens/controller.h"
#include "game/screens/level_button_manager.h"
#include "game/screens/menu_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ChapterButtonManager);

void ChapterButtonManager::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("boardPanel", boardPanel);
  v.Field("modeNameText", modeNameText);
  v.Field("centeredButton", centeredButton);
  v.Field("scrollView", scrollView);
  v.Field("currentStage", currentStage);
}

void ChapterButtonManager::Init() {
  // SetUp can run many times; without this guard each run would add the cards again.
  if (isInit) return;
  isInit = true;
  engine::Transform* parent = content;
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i)->gameObject();
    auto* button = child->GetComponent<ChapterButton>();
    // A skipped child takes no place in `list`, so the next card gets the chapter number it would
    // have had.
    if (!button) {
      engine::LogError("chapter list: " + child->transform()->Path() + " has no ChapterButton; skipped");
      continue;
    }
    button->Init(this);
    list.push_back(button);
  }
  for (size_t i = 0; i < list.size(); ++i) {
    // With 5 cards the last one, i = 4, links to (4 + 1) % 5 = 0, the first. A lone card is its
    // own next.
    list[i]->next = list[(i + 1) % list.size()];
    if (i > 0) list[i]->previous = list[i - 1];
  }
}

void ChapterButtonManager::SetUp(Data* list_) {
  data = list_;
  Init();
}

void ChapterButtonManager::SetUp(Data* list_, int) {
  SetUp(list_);
  const PrefInfo1* store = PrefInfo1::Instance;
  if (!store) return;
  const int current = store->GetCurrentLevel();
  for (size_t k = 0; k < list.size(); ++k) {
    const int chapter = static_cast<int>(k) + 1;
    // Init puts nothing but ChapterButtons in the list, which is what makes this unchecked cast
    // valid.
    if (auto* button = static_cast<ChapterButton*>(list[k].get()))
      button->SetUp(data, chapter, 0, store->GetChapterState(chapter), false);
  }
  // The premium chapter the player has reached is the one offered for unlocking.
  const int reached = current / 12 + 1;
  const size_t index = static_cast<size_t>(current / 12);
  // A current level of 30 gives index 2, chapter 3, and this second SetUp replaces what the loop
  // drew for that card. With 5 cards, level 60 gives index 5, past the end, and nothing is
  // offered.
  if (index < list.size() && store->GetChapterState(reached) == PrefInfo1::kChapterLockedPremium)
    if (auto* button = static_cast<ChapterButton*>(list[index].get()))
      button->SetUp(data, reached, 0, PrefInfo1::kChapterLockedPremium, true);
}

// Null when `next` is unset or is another kind of manager.
LevelButtonManager* ChapterButtonManager::levelMenu() const { return dynamic_cast<LevelButtonManager*>(next.get()); }

void ChapterButtonManager::Show(bool toMenu) {
  if (!toMenu) {
    Active();
    if (const MenuController* menu = MenuController::Instance) ScrollToChapter(menu->currentChapter);
    return;
  }
  if (list.empty()) return;
  // After the very last level the last chapter is the one shown.
  const int won = PrefInfo::GetTotalUnlockedLevel(GameMode::Normal);
  // 0 to 11 wins give index 0, 12 to 23 give 1; with 5 chapters, 60 wins give 5, cut to 4. A
  // negative count becomes 0 before the unsigned cast, and the empty list was turned away above
  // because size() - 1 would wrap around.
  const size_t index = std::min(static_cast<size_t>(std::max(won, 0) / 12), list.size() - 1);
  if (MenuController* menu = MenuController::Instance) menu->Hide();
  OpenLevelMenu(list[index]);
}

void ChapterButtonManager::ScrollToChapter(int chapter) {
  engine::ScrollRect* view = scrollView;
  // A single card has nowhere to scroll to, and would make `last` 0 in the division below.
  if (!view || list.size() < 2) return;
  // The cards stand evenly from the top of the list (1) to its bottom (0).
  const int last = static_cast<int>(list.size()) - 1;
  const int index = std::clamp(chapter - 1, 0, last);
  // Momentum left from a drag would carry the list away from the new position.
  view->StopMovement();
  // With 5 cards, chapter 3 has index 2 and lands at 1 - 2 / 4 = 0.5.
  view->SetVerticalNormalizedPosition(1.0f - static_cast<float>(index) / static_cast<float>(last));
}

void ChapterButtonManager::OnSelected(ButtonAbstract* selected) {
  auto* button = dynamic_cast<ChapterButton*>(selected);
  if (!button) return;
  const Controller* app = Controller::Instance;
  if ((app && app->isTest) || !button->isLock) {
    Deactive();
    if (MenuController* menu = MenuController::Instance) menu->Hide();
    OpenLevelMenu(button);
    return;
  }
  if (button->isCurrentPremium) button->OpenPremiumPrompt("menu");
}

void ChapterButtonManager::OpenLevelMenu(ButtonAbstract* button) {
  LevelButtonManager* levels = levelMenu();
  auto* chapter = dynamic_cast<ChapterButton*>(button);
  if (!levels || !chapter) return;
  // Filled before it is shown, so the menu does not come up with an earlier chapter's page.
  levels->SetUp(data, chapter);
  levels->Active();
}

}  // namespace game
