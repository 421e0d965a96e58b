/*
 * Fills the level menu for one chapter and starts the level that is picked. Setting it up with a
 * chapter button first prepares the page, collecting the level buttons on the first call, and then
 * passes the chapter's counts on, which fills the texts and bars and gives each button its level
 * number. Paging repeats that with the neighbour of the current chapter button, so the order of
 * chapters comes from those links. A press on a level button comes back through OnSelected, which
 * checks the level before it hides the menu.
 */
#include "game/media/language_manager.h"
#include "game/screens/level_button_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/progress/pref_info1.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"
#include "game/screens/home_controller.h"
#include "game/screens/level_button.h"
#include "game/screens/menu_controller.h"
#include "game/screens/normal_level_start.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(LevelButtonManager);

void LevelButtonManager::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("chapterNameText", chapterNameText);
  v.Field("starText", starText);
  v.Field("nextChapterText", nextChapterText);
  v.Field("prevChapterText", prevChapterText);
  v.Field("currentChapterButton", currentChapterButton);
  v.Field("starProgress", starProgress);
  v.Field("levelProgress", levelProgress);
  v.Field("bestLevelImg", bestLevelImg);
  v.Field("bestStarImg", bestStarImg);
  v.Field("starPerChapText", starPerChapText);
  v.Field("levelPerChapText", levelPerChapText);
  v.Field("levelNotice", levelNotice);
  v.Field("levelNoticeText", levelNoticeText);
}

bool LevelButtonManager::CallMethod(std::string_view method) {
  if (method == "NextChapter") NextChapter();
  else if (method == "Previoushapter") Previoushapter();
  else if (method == "ToHome") ToHome();
  else if (method == "OnBack") OnBack();
  else if (method == "HideNotice") HideNotice();
  else return Base::CallMethod(method);
  return true;
}

void LevelButtonManager::SetUp(Data* list_) {
  // Records the level menu as the current screen; ToHome sets it back to the chapter list.
  if (Controller* app = Controller::Instance) app->current = screen::menulevel;
  Init();
  data = list_;
  // A notice left open when the player went back belongs to the page before.
  HideNotice();
}

void LevelButtonManager::SetUp(Data* list_, ChapterButton* button) {
  SetUp(list_);
  // Paging passes null when the neighbour is missing or is not a chapter button. The page then
  // keeps its chapter and contents.
  if (!button) return;
  currentChapterButton = button;
  UpdateChapterInfo(button->chapter, button->totalStar, button->totalLevel);
}

void LevelButtonManager::Init() {
  // Repeated calls must not collect the buttons again, or each would be in the list twice and the
  // links would be wrong.
  if (isInit) return;
  isInit = true;
  engine::Transform* parent = content;
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    auto* button = parent->GetChild(i)->gameObject()->GetComponent<LevelButton>();
    if (!button) {
      engine::LogError("level menu: " + parent->GetChild(i)->Path() + " has no LevelButton; skipped");
      // A skipped child leaves no gap: level numbers follow the position in the list, so the
      // buttons after it move up by one level.
      continue;
    }
    button->Init(this);
    if (!list.empty()) {
      list.back()->next = button;
      button->previous = list.back();
    }
    list.push_back(button);
  }
  // Closes the chain forwards, so the last button leads to the first. A single button leads to
  // itself.
  if (!list.empty()) list.back()->next = list.front();
}

void LevelButtonManager::UpdateChapterInfo(int chapter, int totalStar, int totalLevel) {
  // 180 levels make 15 chapters of 12. On chapter 15 the next control names chapter 1, since 16 is
  // past the last; on chapter 1 the previous control is hidden.
  const int lastChapter = Controller::GetTotalLevel(GameModeNew::Normal) / ChapterButton::kLevelsPerChapter;
  if (engine::Text* name = chapterNameText) name->text = LanguageManager::Translate("chapter", "CHAPTER") + " " + std::to_string(chapter);
  ShowPagingControl(nextChapterText, true, chapter + 1 > lastChapter ? 1 : chapter + 1);
  ShowPagingControl(prevChapterText, chapter > 1, chapter - 1);
  if (engine::Image* bar = starProgress)
    bar->fillAmount = static_cast<float>(totalStar) / ChapterButton::kStarsPerChapter;
  if (engine::Image* bar = levelProgress)
    bar->fillAmount = static_cast<float>(totalLevel) / ChapterButton::kLevelsPerChapter;
  if (engine::GameObject* mark = bestStarImg) mark->SetActive(totalStar == ChapterButton::kStarsPerChapter);
  if (engine::GameObject* mark = bestLevelImg) mark->SetActive(totalLevel == ChapterButton::kLevelsPerChapter);
  if (engine::Text* text = starPerChapText)
    text->text = std::to_string(totalStar) + "/" + std::to_string(ChapterButton::kStarsPerChapter);
  if (engine::Text* text = levelPerChapText)
    text->text = std::to_string(totalLevel) + "/" + std::to_string(ChapterButton::kLevelsPerChapter);
  const PrefInfo1* store = PrefInfo1::Instance;
  const int next = (store ? store->GetCurrentLevel() : 0) + 1;
  // The first level of the page: chapter 2 gives 12 * (2 - 1) + 1 = 13, so its twelve buttons run
  // from 13 to 24. The next level is read from the store on each update, so progress made since
  // the last showing is taken in.
  const int first = ChapterButton::kLevelsPerChapter * (chapter - 1) + 1;
  for (size_t i = 0; i < list.size(); ++i)
    if (auto* button = static_cast<LevelButton*>(list[i].get())) button->SetUp(data, first + static_cast<int>(i), next);
}

void LevelButtonManager::ShowPagingControl(engine::Text* label, bool shown, int chapter) {
  if (!label) return;
  // The label's parent is the control itself.
  engine::Transform* control = label->transform()->parent();
  // Switching the parent hides the whole control and not just its caption. A hidden control keeps
  // its old text, which is rewritten when it is shown again.
  if (control) control->gameObject()->SetActive(shown);
  if (shown) label->text = LanguageManager::Translate("chapter", "CHAPTER") + " " + std::to_string(chapter);
}

void LevelButtonManager::NextChapter() {
  // The current chapter button supplies the neighbour, and the setup call then makes that
  // neighbour the current one. Without a current button there is nothing to page from.
  if (ChapterButton* shown = currentChapterButton) SetUp(data, dynamic_cast<ChapterButton*>(shown->next.get()));
}

void LevelButtonManager::Previoushapter() {
  if (ChapterButton* shown = currentChapterButton) SetUp(data, dynamic_cast<ChapterButton*>(shown->previous.get()));
}

void LevelButtonManager::OnSelected(ButtonAbstract* selected) {
  auto* button = dynamic_cast<LevelButton*>(selected);
  if (!button) return;
  const int level = button->level;
  // The check comes before anything is hidden, so a level that does not load leaves the menu in
  // place under the notice.
  if (!NormalLevelStart::CanStart(level)) {
    // The loader has logged what is wrong with the file; the player is told which level it is.
    const std::string path = NormalLevelStart::TemplateOf(level);
    engine::LogError("level menu: level " + std::to_string(level) + " cannot be started: " + path + " does not load");
    if (engine::Text* text = levelNoticeText) text->text = "Level " + std::to_string(level) + " could not be loaded:\n" + path;
    if (engine::GameObject* notice = levelNotice) notice->SetActive(true);
    return;
  }
  Hide();
  if (HomeController* home = HomeController::Instance) home->HideTop();
  // The round's ball index and press flags are reset only after a successful start; a failed one
  // leaves them as they were.
  if (!NormalLevelStart::Start(level)) return;
  if (GameController* round = GameController::Instance) {
    round->currentBall = 0;
    round->canPress = true;
    round->isClicked = false;
  }
}

void LevelButtonManager::OpenPremiumPrompt(int chapter) {
  Controller* app = Controller::Instance;
  PremiumChapterPrompt* prompt = app ? app->notiBuyChapter.get() : nullptr;
  // Without the prompt in the scene the level menu stays, rather than leaving the player on nothing.
  if (!prompt) return;
  Hide();
  // The chapter is handed over before the prompt is displayed, so the prompt never opens with the
  // chapter of an earlier call.
  prompt->chap = chapter;
  prompt->DisplayOutGame();
  prompt->Active();
}

// Goes back to the chapter list and not to the home screen: the level page is hidden, then the
// menu and the manager before this one are shown. The back key takes the same path.
void LevelButtonManager::ToHome() {
  Hide();
  if (MenuController* menu = MenuController::Instance) menu->Show();
  if (ButtonManager* chapters = previous) chapters->Show();
  if (Controller* app = Controller::Instance) app->current = screen::menuchap;
}

void LevelButtonManager::HideNotice() {
  if (engine::GameObject* notice = levelNotice) notice->SetActive(false);
}

}  // namespace game
