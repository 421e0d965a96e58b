/*
 * Opens the next chapter, announces it and leads into its level. The caller must set chap before
 * activating the object, because OnEnable runs Display, and Display marks that chapter in
 * PrefInfo1 before any button is pressed. The start button and ClosePanel both end in the home
 * controller's ActiveLevel, while OnClose only hides the prompt.
 */
#include "game/screens/noti_next_chapter.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/media/effect_controller.h"
#include "game/media/language_manager.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_info1.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"
#include "game/screens/home_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(NotiNextChapter);

void NotiNextChapter::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("currentChapterTxt", currentChapterTxt);
  v.Field("nextChapterTxt", nextChapterTxt);
  v.Field("starText", starText);
  v.Field("chap", chap);
}

bool NotiNextChapter::CallMethod(std::string_view method) {
  if (method == "Display") Display();
  else if (method == "OnClickStartNowBtn") OnClickStartNowBtn();
  else if (method == "OnClose") OnClose();
  else return Base::CallMethod(method);
  return true;
}

void NotiNextChapter::Display() {
  if (PrefInfo1* store = PrefInfo1::Instance) store->SetChapterState(chap);
  if (Controller* app = Controller::Instance) app->current = screen::endchapter;
  const GameController* round = GameController::Instance;
  // A zero-based chapter index, which is why the texts below add 1 and 2. Level 24 gives 23 / 12 =
  // 1, so chapter 2 is finished and chapter 3 welcomed. Subtracting 1 first keeps the twelfth
  // level in its own chapter. Without a round, chap 3 gives the same index, 3 - 2 = 1.
  const int finished = round ? (round->currentLevel - 1) / 12 : chap - 2;
  if (engine::Text* text = currentChapterTxt)
    text->text = LanguageManager::Format("next_chapter_finished", "You've finished <color=#F05F0C>CHAPTER {0}</color>",
                                         std::to_string(finished + 1));
  if (engine::Text* text = nextChapterTxt)
    text->text = LanguageManager::Format("next_chapter_welcome", "Welecome to <color=#F05F0C>CHAPTER {0}</color>",
                                         std::to_string(finished + 2));
  // The stars are those of the finished chapter, the one before chap.
  if (engine::Text* text = starText) text->text = std::to_string(Controller::GetStarInChaper(chap - 1)) + "/36";
}

void NotiNextChapter::OnClickStartNowBtn() {
  if (SoundManager* sounds = SoundManager::Instance) {
    sounds->StopSFX();
    sounds->ButtonSfx();
  }
  if (EffectController* effects = EffectController::Instance) effects->ClearFireWorkEndChapter();
  Deactive();
  if (HomeController* home = HomeController::Instance) home->ActiveLevel();
}

void NotiNextChapter::ClosePanel() {
  OnClose();
  if (HomeController* home = HomeController::Instance) home->ActiveLevel();
}

void NotiNextChapter::OnClose() { gameObject()->SetActive(false); }

}  // namespace game
