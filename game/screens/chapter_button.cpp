/*
 * Draws one chapter card and opens the premium prompt for it. The five-argument SetUp is the full
 * redraw: it settles the lock state, picks the frame, stores the chapter number, and from that
 * number fills in the preview, the totals and the labels. DisplayUnlock opens the card by itself,
 * without a redraw of the rest. The card's own state, mainly isLock and isCurrentPremium, is what
 * the chapter list reads when the card is pressed.
 */
#include "game/media/language_manager.h"
#include "game/screens/chapter_button.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/progress/pref_info1.h"
#include "game/round/preview_data.h"
#include "game/screens/chapter_button_manager.h"
#include "game/screens/controller.h"
#include "game/screens/menu_controller.h"

namespace game {
namespace {
// Accepts null, so a card authored without one of these objects still draws the rest.
void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

PARABOLA_REGISTER_COMPONENT(ChapterButton);

void ChapterButton::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("preview", preview);
  v.Field("chapter", chapter);
  v.Field("totalStar", totalStar);
  v.Field("totalLevel", totalLevel);
  v.Field("yo", yo);
  v.Field("description", description);
  v.Field("pos", pos);
  v.Field("chapterNameText", chapterNameText);
  v.Field("starText", starText);
  v.Field("levelText", levelText);
  v.Field("descriptText", descriptText);
  v.Field("markDone", markDone);
  v.Field("markStar", markStar);
  v.Field("isLock", isLock);
  v.Field("isPremium", isPremium);
  v.Field("isCurrentPremium", isCurrentPremium);
  v.Field("bgChapterImg", bgChapterImg);
  v.Field("lockImg", lockImg);
  v.Field("colorLock", colorLock);
  v.Field("colorUnLock", colorUnLock);
  v.Field("buttonUnLockNow", buttonUnLockNow);
  v.Field("chapterImg", chapterImg);
  v.Field("lockChapter", lockChapter);
  v.Field("normalSprite", normalSprite);
  v.Field("currentSprite", currentSprite);
  v.Field("currentPremiumChapterImg", currentPremiumChapterImg);
  v.Field("angle", angle);
  v.Field("bestImg", bestImg);
}

bool ChapterButton::CallMethod(std::string_view method) {
  if (method == "OnSelected") OnSelected();
  else if (method == "OnClickButtonUnLock") OnClickButtonUnLock();
  else if (method == "UpdateView") UpdateView(manager);
  else return Base::CallMethod(method);
  return true;
}

void ChapterButton::Init(ButtonManager* owner) {
  // Kept for the authored "UpdateView" call, which brings no owner of its own.
  manager = owner;
  _transform = transform();
}

// The order matters: the lock state must be settled before the frame is picked, because
// ClosedOrNormalSprite reads isLock, and `chapter` must be stored before the preview and the stars
// are looked up by it.
void ChapterButton::SetUp(Data* list, int chapter_, int, int chapterState, bool displayPremiumChapter) {
  const Controller* app = Controller::Instance;
  // The test switch leaves every card as it was, open ones open.
  if (!(app && app->isTest)) {
    // This flag wins over chapterState. It also sets isCurrentPremium, which the list checks
    // before it opens the prompt for a locked card.
    if (displayPremiumChapter) {
      ShowLocked(true);
      isCurrentPremium = true;
      SetShown(buttonUnLockNow, true);
    } else {
      // Any state but unlocked draws as locked; the premium one adds the marker.
      if (chapterState != PrefInfo1::kChapterUnlocked) ShowLocked(chapterState == PrefInfo1::kChapterLockedPremium);
      else DisplayUnlock();
      isCurrentPremium = false;
      SetShown(buttonUnLockNow, false);
    }
  }
  const MenuController* menu = MenuController::Instance;
  // Without a MenuController no card counts as current.
  const bool isCurrent = menu && chapter_ == menu->currentChapter;
  // Only the player's chapter pulses: the one finished before it stops when the menu is rebuilt.
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Current", isCurrent);
  // The current chapter gets its own frame even while locked; the choice between closed and normal
  // is for the other cards.
  if (engine::Image* frame = chapterImg) frame->sprite = isCurrent ? currentSprite : ClosedOrNormalSprite();
  data = list;
  chapter = chapter_;
  ShowPreview();
  GetStarInChaper();
  ShowCounts();
}

void ChapterButton::ShowLocked(bool premiumMarker) {
  isLock = true;
  if (engine::Image* background = bgChapterImg) background->colour = colorLock;
  SetShown(currentPremiumChapterImg, premiumMarker);
  SetShown(lockImg, true);
}

// A card with no closed picture set keeps the normal one while locked.
std::string ChapterButton::ClosedOrNormalSprite() const {
  return isLock && !lockChapter.empty() ? lockChapter : normalSprite;
}

void ChapterButton::DisplayUnlock() {
  isLock = false;
  // Replaces just the closed picture, so a card framed as current keeps that frame when it opens.
  if (engine::Image* frame = chapterImg; frame && frame->sprite == lockChapter) frame->sprite = normalSprite;
  if (engine::Image* background = bgChapterImg) background->colour = colorUnLock;
  SetShown(currentPremiumChapterImg, false);
  SetShown(lockImg, false);
  SetShown(buttonUnLockNow, false);
}

void ChapterButton::ShowPreview() {
  const PreviewData* previews = PreviewData::Instance;
  engine::Image* picture = preview;
  // Chapters count from 1 and the list from 0, so chapter 3 shows entry 2. Chapter 0 has to be
  // turned away here, as it would index before the start of the list. Out of range, the picture
  // stays as it was.
  if (!previews || !picture || chapter < 1 || static_cast<size_t>(chapter) > previews->listPreview.size()) return;
  picture->sprite = previews->listPreview[static_cast<size_t>(chapter - 1)];
}

void ChapterButton::GetStarInChaper() {
  // Cleared before the store is looked up, so without a store the card shows zeros and not an
  // earlier count.
  totalStar = 0;
  totalLevel = 0;
  const PrefInfo1* store = PrefInfo1::Instance;
  if (!store) return;
  // Chapter 3 covers levels 25 to 36: 12 * 3 - 12 + 1 up to 12 * 3.
  for (int level = kLevelsPerChapter * chapter - kLevelsPerChapter + 1; level <= kLevelsPerChapter * chapter; ++level) {
    const int stars = store->GetStar(level);
    totalStar += stars;
    if (stars > 0) ++totalLevel;
  }
}

void ChapterButton::ShowCounts() {
  if (engine::Text* name = chapterNameText) name->text = LanguageManager::Translate("chapter", "CHAPTER") + " " + std::to_string(chapter);
  if (engine::Text* levels = levelText) levels->text = std::to_string(totalLevel) + "/" + std::to_string(kLevelsPerChapter);
  if (engine::Text* stars = starText) stars->text = std::to_string(totalStar) + "/" + std::to_string(kStarsPerChapter);
  // Set either way on each redraw, so 12 levels with 35 stars hide the mark again.
  SetShown(bestImg, totalLevel == kLevelsPerChapter && totalStar == kStarsPerChapter);
}

void ChapterButton::OnClickButtonUnLock() { OpenPremiumPrompt("menu"); }

void ChapterButton::OpenPremiumPrompt(const std::string& place) {
  Controller* app = Controller::Instance;
  PremiumChapterPrompt* prompt = app ? app->notiBuyChapter.get() : nullptr;
  // Without the prompt in the scene the menu stays, rather than leaving the player on nothing.
  if (!prompt) return;
  if (MenuController* menu = MenuController::Instance) menu->Deactive();
  // Set before the prompt's object is switched on, so whatever runs on enabling already finds this
  // chapter.
  prompt->chap = chapter;
  prompt->gameObject()->SetActive(true);
  prompt->DisplayOutGame();
  app->placePremium = place;
}

void ChapterButton::UpdateView(ButtonManager* owner) {
  // Null or another kind of manager fails the cast, and nothing changes.
  if (auto* chapters = dynamic_cast<ChapterButtonManager*>(owner)) chapters->centeredButton = this;
}

}  // namespace game
