#pragma once
// The level menu of one chapter: its name, its stars of 36 and levels of 12 with their bars and
// "best" marks, twelve level buttons, and the controls that page to the next chapter (from the
// last chapter back to the first) and the previous one (none on the first chapter). Selecting an
// open level starts it; a level whose template cannot be loaded shows a notice naming the
// template and the menu stays.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/button_manager.h"
#include "game/screens/chapter_button.h"

namespace game {

class LevelButtonManager final : public ButtonManager {
  PARABOLA_COMPONENT(LevelButtonManager, ButtonManager)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;

  void SetUp(Data* list) override;
  // Shows the chapter of `button`, with the counts the button holds.
  void SetUp(Data* list, ChapterButton* button);
  // Collects the twelve level buttons once and links them in a ring.
  void Init() override;
  void UpdateChapterInfo(int chapter, int totalStar, int totalLevel);
  void NextChapter();
  void Previoushapter();
  // Starts the level of `button`.
  void OnSelected(ButtonAbstract* button) override;
  // The premium prompt for `chapter`, over the hidden level menu.
  void OpenPremiumPrompt(int chapter);
  // Back to the chapter list.
  void ToHome();
  void OnBack() { ToHome(); }
  // Closes the notice of a level that could not be loaded.
  void HideNotice();
  void Clean() override {}
  void Refresh() override {}

  engine::Ref<engine::Text> chapterNameText, starText, nextChapterText, prevChapterText;
  engine::Ref<ChapterButton> currentChapterButton;
  engine::Ref<engine::Image> starProgress, levelProgress;
  engine::Ref<engine::GameObject> bestLevelImg, bestStarImg;
  engine::Ref<engine::Text> starPerChapText, levelPerChapText;
  // The notice of a level that could not be loaded, and its text.
  engine::Ref<engine::GameObject> levelNotice;
  engine::Ref<engine::Text> levelNoticeText;

 private:
  void ShowPagingControl(engine::Text* label, bool shown, int chapter);
};

}  // namespace game
