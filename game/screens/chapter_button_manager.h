#pragma once
// The chapter list: one button per chapter under `content`, linked in a ring for paging (the
// last chapter's next is the first; the first has no previous). Selecting an open chapter opens
// its level menu (`next`); selecting the premium chapter right after the player's progress opens
// the premium prompt; other locked chapters do nothing.
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/screens/button_abstract.h"
#include "game/screens/button_manager.h"

namespace game {

class LevelButtonManager;

class ChapterButtonManager final : public ButtonManager {
  PARABOLA_COMPONENT(ChapterButtonManager, ButtonManager)
 public:
  void Visit(engine::FieldVisitor& v) override;

  // Collects the chapter buttons once and links them.
  void Init() override;
  void SetUp(Data* list) override;
  // Sets every chapter button up from the stored chapter states; `difficulty` is not used.
  void SetUp(Data* list, int difficulty);
  // `toMenu` false shows the chapter list, scrolled to the player's chapter; true goes straight
  // on to the level menu of the chapter of the level after the last one won.
  void Show(bool toMenu);
  // Scrolls the list so that the card of `chapter` is in view.
  void ScrollToChapter(int chapter);
  void OnSelected(ButtonAbstract* button) override;
  void Clean() override {}
  void Refresh() override {}

  // The level menu this list opens (`next`), when it is one.
  LevelButtonManager* levelMenu() const;

  engine::Ref<engine::Image> boardPanel;
  engine::Ref<engine::Text> modeNameText;
  engine::Ref<ButtonAbstract> centeredButton;
  // The scroll view the cards move in.
  engine::Ref<engine::ScrollRect> scrollView;
  int currentStage = 0;

 private:
  void OpenLevelMenu(ButtonAbstract* button);
};

}  // namespace game
