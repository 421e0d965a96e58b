/*
 * Drives the home screen: it works out the next normal level, shows it with the overall progress,
 * and hands control to a level, the shop, the settings or a prompt. SetUp fills in the level text,
 * Active shows the object, and OnEnable recounts the totals and starts the count-up routine, which
 * OnDisable follows by emptying the bars. levelMax is shared state: the level text reads it, and
 * the play paths refresh it from the store before starting a level. Other screens are reached
 * through singleton instances, which are tested before use.
 */
#include "game/media/language_manager.h"
#include "game/screens/home_controller.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/open_url.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/render/material_library.h"
#include "engine/ui/rect_transform.h"
#include "game/progress/pref_info1.h"
#include "game/round/data_loader.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"
#include "game/screens/normal_level_start.h"
#include "game/services/ads_service.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(HomeController);

void HomeController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("currentLevelText", currentLevelText);
  v.Field("topPanel", topPanel);
  v.Field("midPanel", midPanel);
  v.Field("levelMax", levelMax);
  v.Field("liquidMaterial", liquidMaterial);
  v.Field("waterColors", waterColors);
  v.Field("skeleton", skeleton);
  v.Field("animName", animName);
  v.Field("starProgress", starProgress);
  v.Field("levelProgress", levelProgress);
  v.Field("starProgressText", starProgressText);
  v.Field("levelProgressText", levelProgressText);
  v.Field("totalLevel", totalLevel);
  v.Field("totalStar", totalStar);
  v.Field("totalLevelPass", totalLevelPass);
}

// Methods are matched by their text, so renaming one in C++ does not change the name that callers
// must pass. A name not listed here goes to the base class, whose result tells whether it was
// handled.
bool HomeController::CallMethod(std::string_view method) {
  if (method == "OnClickPlayNowBtn") OnClickPlayNowBtn();
  else if (method == "OpenStore") OpenStore();
  else if (method == "OnClickShopBtn") OnClickShopBtn();
  else if (method == "OnClickSettingButton") OnClickSettingButton();
  else if (method == "OnBack") OnBack();
  else if (method == "OnClickChallengeMenu") OnClickChallengeMenu();
  else return Base::CallMethod(method);
  return true;
}

void HomeController::Awake() { Instance = this; }

void HomeController::OnClickChallengeMenu() {
  if (Controller* app = Controller::Instance) app->OnClickChallengeMenu();
}

// The stored level is the one already reached, so the next is one higher, capped at the last
// level. With 15 chapters the cap is 180: a stored 11 gives 12, and a stored 180 gives 180 again
// rather than 181. Without a store the answer is level 1.
int HomeController::NextLevelToPlay() {
  const PrefInfo1* store = PrefInfo1::Instance;
  const Controller* app = Controller::Instance;
  const int last = (app ? app->chapterTotal : PrefInfo1::kChapterTotal) * 12;
  return std::min((store ? store->GetCurrentLevel() : 0) + 1, last);
}

void HomeController::SetUp(int) {
  if (AdsService* ads = AdsService::Instance()) ads->LogScreen("Other");
  if (Controller* app = Controller::Instance) app->current = screen::home;
  // The level text prints levelMax, so this must come before it is drawn.
  levelMax = NextLevelToPlay();
  ShowLevelText();
}

void HomeController::Active() {
  gameObject()->SetActive(true);
  displayTop();
}

void HomeController::Hide() {
  if (gameObject()->activeSelf()) StartCoroutine(HideRoutine());
}

engine::Routine HomeController::HideRoutine() {
  Deactive();
  co_await engine::NextFrame();
}

void HomeController::Deactive() { gameObject()->SetActive(false); }

void HomeController::HideTop() {
  if (engine::GameObject* top = topPanel) top->SetActive(false);
}

// Exactly one of the top panel's first two children is shown, as far as both exist: the second
// while the middle panel is active, otherwise the first. A missing middle panel counts as hidden.
// The choice depends on child order, so reordering the children in the scene swaps them.
void HomeController::displayTop() {
  engine::GameObject* top = topPanel;
  if (!top) return;
  top->SetActive(true);
  const bool midShown = midPanel && midPanel->activeSelf();
  if (engine::Transform* first = top->transform()->GetChild(0)) first->gameObject()->SetActive(!midShown);
  if (engine::Transform* second = top->transform()->GetChild(1)) second->gameObject()->SetActive(midShown);
}

void HomeController::OnClickPlayNowBtn() {
  Controller* app = Controller::Instance;
  GameController* round = GameController::Instance;
  if (!app || !round) return;
  // The mode is kept in both the app and the round, and the two must agree before a level starts.
  app->mode = GameMode::Normal;
  round->gameMode = GameMode::Normal;
  levelMax = NextLevelToPlay();
  // Levels count from 1 and a chapter holds 12, so one is subtracted before dividing: level 12
  // gives 11 / 12 + 1 = 1, and level 13 gives 12 / 12 + 1 = 2.
  const int chapter = (levelMax - 1) / 12 + 1;
  if (PrefInfo1* store = PrefInfo1::Instance) {
    const int state = store->GetChapterState(chapter);
    // A premium chapter opens through its own prompt; the play control starts none of its levels.
    if (state == PrefInfo1::kChapterLockedPremium) {
      app->OpenPremiumPrompt(chapter, "home");
      return;
    }
    // A merely locked chapter is opened here, before its level starts. Chapters in another state
    // are left as they are.
    if (state == PrefInfo1::kChapterLocked) store->SetChapterState(chapter);
  }
  app->prev = screen::home;
  StartNormalLevel(levelMax);
}

void HomeController::ActiveLevel() {
  if (Controller* app = Controller::Instance) app->mode = GameMode::Normal;
  const PrefInfo1* store = PrefInfo1::Instance;
  levelMax = (store ? store->GetCurrentLevel() : 0) + 1;
  StartNormalLevel(levelMax);
  if (GameController* round = GameController::Instance) {
    round->canPress = true;
    round->isClicked = false;
    round->currentBall = 0;
  }
}

// Both play paths end here. The template check has to come before the hiding, because nothing in
// this method would bring the screen back.
void HomeController::StartNormalLevel(int level) {
  // A level whose template is missing is not started: the home screen stays, not an empty sky.
  if (!NormalLevelStart::CanStart(level)) return;
  HideTop();
  Hide();
  NormalLevelStart::Start(level);
}

// The panel is looked up before the home screen is hidden, so a missing shop leaves the player on
// the home screen. The settings control follows the same order.
void HomeController::OnClickShopBtn() {
  Controller* app = Controller::Instance;
  ShopPanel* shop = app ? app->shopPanel.get() : nullptr;
  if (!shop) return;
  Deactive();
  shop->Init();
}

void HomeController::OnClickSettingButton() {
  Controller* app = Controller::Instance;
  SettingPanel* settings = app ? app->settingPanel.get() : nullptr;
  if (!settings) return;
  Deactive();
  settings->Active();
}

void HomeController::OnBack() {
  Controller* app = Controller::Instance;
  if (Exit* prompt = app ? app->exitPanel.get() : nullptr) prompt->SetUp();
}

void HomeController::OpenStore() {
  const std::string url = engine::Settings::Current().storePageUrl();
  if (!url.empty()) engine::OpenURL(url);
}

// The colour is written to the shared material, so one call recolours whatever draws with it. An
// index outside the authored list changes nothing; the negative test comes before the cast because
// -1 would turn into a huge unsigned value.
void HomeController::SetWaterColor(int x) {
  if (x < 0 || static_cast<size_t>(x) >= waterColors.size()) return;
  engine::MaterialLibrary::Shared(liquidMaterial).color = waterColors[static_cast<size_t>(x)];
}

void HomeController::OnEnable() {
  ShowProgress();
  // The character loops one of the listed animations on track 0, picked afresh at each enabling.
  // An empty list is skipped since there would be no name to pick.
  if (engine::SkeletonAnimation* character = skeleton; character && !animName.empty())
    character->SetAnimation(0, animName[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(animName.size())))],
                            true);
}

// Zero of one gives both bars no width, so the next showing does not begin with the old fill
// during the routine's initial wait. Passing no counter leaves the texts untouched.
void HomeController::OnDisable() {
  ShowCount(starProgress, nullptr, "", 0, 1);
  ShowCount(levelProgress, nullptr, "", 0, 1);
}

void HomeController::ShowProgress() {
  // The totals are stored in fields before the routine starts, because it reads them again after
  // its wait. Stars are summed over levels 1 to totalLevel inclusive; without a store both results
  // stay 0.
  totalLevel = Controller::GetTotalLevel(GameModeNew::Normal);
  totalStar = 0;
  totalLevelPass = 0;
  if (const PrefInfo1* store = PrefInfo1::Instance) {
    for (int level = 1; level <= totalLevel; ++level) totalStar += store->GetStar(level);
    totalLevelPass = store->GetLevelFinished();
  }
  StartCoroutine(IncreaseProgress(totalStar, totalLevelPass));
}

// The bar grows by its width, in proportion to the count: 90 of 180 gives 90 * 236 / 180 = 118. A
// total of zero gives no width instead of a division by zero. Bar and counter are each optional,
// so a caller can update just one.
void HomeController::ShowCount(engine::Image* bar, engine::Text* counter, std::string_view label, int shown, int total) {
  if (bar)
    if (auto* rect = bar->GetComponent<engine::RectTransform>())
      rect->sizeDelta = {total > 0 ? static_cast<float>(shown) * kBarWidth / static_cast<float>(total) : 0, kBarHeight};
  if (counter) counter->text = std::string(label) + std::to_string(shown) + "/" + std::to_string(total);
}

std::string HomeController::StarLabel() { return LanguageManager::Translate("home_star_progress", "STAR:") + " "; }

std::string HomeController::LevelLabel() { return LanguageManager::Translate("home_level_progress", "LEVEL:") + " "; }

void HomeController::ShowCountTexts(int stars, int levels) {
  if (engine::Text* text = starProgressText)
    text->text = StarLabel() + std::to_string(stars) + "/" + std::to_string(totalLevel * 3);
  if (engine::Text* text = levelProgressText)
    text->text = LevelLabel() + std::to_string(levels) + "/" + std::to_string(totalLevel);
}

void HomeController::ShowLevelText() {
  if (engine::Text* text = currentLevelText)
    text->text = LanguageManager::Translate("level", "LEVEL") + " " + std::to_string(levelMax);
}

// Counts up to the given targets, one step per frame, after half a second of real time that a
// changed time scale does not stretch.
engine::Routine HomeController::IncreaseProgress(int star, int level) {
  co_await engine::WaitRealtime(0.5);
  const int starTotal = totalLevel * 3;
  ShowCount(starProgress, nullptr, "", 0, starTotal);
  ShowCount(levelProgress, nullptr, "", 0, totalLevel);
  // These texts matter when both targets are 0, since the loop then never runs. Otherwise the loop
  // overwrites them before the first frame is yielded.
  ShowCountTexts(totalStar, totalLevelPass);
  int shownStars = 0, shownLevels = 0;
  while (shownStars < star || shownLevels < level) {
    // The cap makes the last step land exactly on the target: 20 stars show as 9, 18, 20, and 7
    // levels as 3, 6, 7. The count that finishes first holds its value while the other goes on.
    shownStars = std::min(shownStars + kStarStep, star);
    shownLevels = std::min(shownLevels + kLevelStep, level);
    ShowCount(starProgress, starProgressText, StarLabel(), shownStars, starTotal);
    ShowCount(levelProgress, levelProgressText, LevelLabel(), shownLevels, totalLevel);
    co_await engine::NextFrame();
  }
}

}  // namespace game
