/*
 * Moves the player between the home screen, the menus, the round and its result panels by hiding
 * one set of objects and showing another. Going home and opening the chapter menu run as
 * coroutines, DelayHomeMenu and DelayChapterMenu, which end in PrepareHome and PrepareMenu. A
 * level starts in ActiveGame, which passes through DoWaitActiveGame and PrepareGame to the round
 * controller; Retry enters by the same path. NextLevel decides whether a rating prompt, a chapter
 * prompt or the next level follows a round. The fields `mode`, `current` and `prev` are shared by
 * these paths: they steer the back key and the menu that GameToLevel returns to.
 */
#include "game/media/language_manager.h"
#include "game/screens/controller.h"

#include "engine/core/component_registry.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/prefs/player_prefs.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "game/progress/stored_date_time.h"
#include "game/progress/stored_list.h"
#include "game/screens/home_controller.h"
#include "game/screens/level_button_manager.h"
#include "game/screens/menu_controller.h"
#include "game/progress/pref_info.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/round/game_controller.h"
#include "game/media/effect_controller.h"
#include "game/media/sound_manager.h"
#include "game/round/level_map.h"
#include "game/screens/reward.h"
#include "game/services/ads_service.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Controller);

std::string Controller::convertLv(int level) { return PrefKeys::ThreeDigits(level); }

// `sceneLoadedAt` is left out because Awake takes it from the clock. Two visited values do not
// survive start-up either: Awake sets `chapterTotal` to 15, and LoadRule replaces
// `unlockChallengeMode` with the stored preference or its default.
void Controller::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("mode", mode);
  v.Field("totalChallengeMode", totalChallengeMode);
  v.Field("chapterTotal", chapterTotal);
  v.Field("homeController", homeController);
  v.Field("menuController", menuController);
  v.Field("menuLevelController", menuLevelController);
  v.Field("gameController", gameController);
  v.Field("gameOverPanel", gameOverPanel);
  v.Field("winGamePanel", winGamePanel);
  v.Field("pausePanel", pausePanel);
  v.Field("gameUI", gameUI);
  v.Field("topUI", topUI);
  v.Field("coinText", coinText);
  v.Field("ratePanel", ratePanel);
  v.Field("notiNextChapter", notiNextChapter);
  v.Field("notiComingSoon", notiComingSoon);
  v.Field("notiBuyChapter", notiBuyChapter);
  v.Field("messagePanel", messagePanel);
  v.Field("adsOffLine", adsOffLine);
  v.Field("shopPanel", shopPanel);
  v.Field("settingPanel", settingPanel);
  v.Field("exitPanel", exitPanel);
  v.Field("isTest", isTest);
  v.Field("countGame", countGame);
  v.Field("countDisplayPet", countDisplayPet);
  v.Field("placePremium", placePremium);
  v.Field("waitingPanel", waitingPanel);
  v.Field("activeCoinEffect", activeCoinEffect);
  v.Field("currentChapter", currentChapter);
  v.Field("currentAnim", currentAnim);
  v.Field("haveAnimBg", haveAnimBg);
  v.Field("listSke", listSke);
  v.Field("unlockChallengeMode", unlockChallengeMode);
  v.Field("wifiPanel", wifiPanel);
  v.Field("notEnoughLevelPanel", notEnoughLevelPanel);
  v.Field("notEnoughLevelText", notEnoughLevelText);
  v.Field("get3StarPanel", get3StarPanel);
  v.Field("continuePanel", continuePanel);
  v.Field("current", current);
  v.Field("prev", prev);
  v.Field("timeBack", timeBack);
  v.Field("delayBack", delayBack);
  v.Field("canBack", canBack);
}

// Maps a method name to a call, so a handler that is to be reached by name through this class
// needs its own branch here. Names are matched exactly, and an unknown one is left to the base
// class, whose answer is returned.
bool Controller::CallMethod(std::string_view method) {
  if (method == "Retry") Retry();
  else if (method == "NextLevel") NextLevel();
  else if (method == "OnClickButtonHome") OnClickButtonHome();
  else if (method == "GameToLevel") GameToLevel();
  else if (method == "OnClickChapterBtn") OnClickChapterBtn();
  else if (method == "OnClickChallengeMenu") OnClickChallengeMenu();
  else if (method == "LevelToChap") LevelToChap();
  else if (method == "OnClickPauseButton") OnClickPauseButton();
  else if (method == "OnClickComingSoonBtn") OnClickComingSoonBtn();
  else if (method == "OnClickHidePanel") OnClickHidePanel();
  else if (method == "OnClickPlusCoin") OnClickPlusCoin();
  else if (method == "OnClick3Star") OnClick3Star();
  else return Base::CallMethod(method);
  return true;
}

void Controller::Awake() {
  Base::Awake();
  engine::Application::SetTargetFrameRate(60);
  engine::Application::SetScreenNeverSleeps(true);
  // Set before the loading steps below, and read again by the advert callback in OnClick3Star,
  // which finds the controller through it instead of capturing `this`.
  Instance = this;
  // Unscaled time keeps running while a pause holds the time scale at 0, so minutes spent paused
  // still count as played.
  sceneLoadedAt = engine::Time::unscaledTime();
  chapterTotal = 15;
  LoadChapter();
  // The routine waits for the end of the frame before it touches a screen, so LoadRule below has
  // run by the time the home screen is set up.
  StartCoroutine(DelayHomeMenu());
  LoadRule();
}

void Controller::LoadRule() {
  unlockChallengeMode = engine::PlayerPrefs::GetInt(PrefKeys::kUnlockChallengeMode, PrefKeys::kDefaultUnlockChallengeMode);
  // The number replaces {0} in the translated text: with 30 stored, the English fallback reads
  // "LEVEL 30".
  if (engine::Text* text = notEnoughLevelText)
    text->text = LanguageManager::Format("challenge_locked", "You need play <color=#CD5C5C>LEVEL {0}</color>",
                                         std::to_string(unlockChallengeMode));
}

// Entry i of the wait list belongs to chapter `first + i`, so with a first premium chapter of 6
// the third entry is for chapter 8. Runs at start-up and again on each return of focus, so a wait
// that ends while the player is away takes effect when they come back.
void Controller::LoadChapter() {
  const std::vector<double> waits = StoredList::ReadDoubles(PrefKeys::kPremiumWaits, PrefKeys::kDefaultPremiumWaits);
  const int first = engine::PlayerPrefs::GetInt(PrefKeys::kChapterPremiumStart, PrefKeys::kDefaultChapterPremiumStart);
  PrefInfo1* store = PrefInfo1::Instance;
  if (!store) return;
  const auto now = engine::WallClock::Now();
  for (size_t i = 0; i < waits.size(); ++i) {
    const int chapter = first + static_cast<int>(i);
    const auto shown = StoredDateTime::Read(PrefKeys::AutoUnlockPremiumChapter(chapter));
    // No stored time means the wait of this chapter has not begun, so there is nothing to measure
    // and it stays as it is.
    if (!shown) continue;
    // The ratio of 60 seconds makes this a fractional count of minutes, the unit the wait list is
    // compared in: 90 seconds give 1.5. A wait that is exactly reached counts as passed.
    const double minutes = std::chrono::duration<double, std::ratio<60>>(now - *shown).count();
    if (waits[i] <= minutes) store->SetChapterState(chapter);
  }
}

void Controller::OnApplicationFocus(bool focus) {
  if (!focus) return;
  LoadChapter();
  if (AdsService* ads = AdsService::Instance()) ads->LogLastScreen();
}

// The common way home: it closes whatever may lie over the home screen, then lets PrepareHome show
// it. It is started from several screens, so it checks what is open instead of assuming where the
// player came from.
engine::Routine Controller::DelayHomeMenu() {
  co_await engine::EndOfFrame();
  // Must be read before the prompt is hidden below, otherwise the sound effects that accompany it
  // would not be stopped.
  const bool promptOpen = notiNextChapter && notiNextChapter->gameObject()->activeSelf();
  if (promptOpen)
    if (SoundManager* sounds = SoundManager::Instance) sounds->StopSFX();
  if (notiNextChapter) notiNextChapter->gameObject()->SetActive(false);
  if (notiBuyChapter) notiBuyChapter->gameObject()->SetActive(false);
  if (EffectController* effects = EffectController::Instance) effects->ClearFireWorkEndChapter();
  if (engine::GameObject* bar = topUI) {
    // Child 0 of the top bar is the menu variant and child 1 the home variant. ShowTopBar makes
    // the opposite swap, so the order of these children in the scene matters to both.
    if (engine::Transform* menuBar = bar->transform()->GetChild(0)) menuBar->gameObject()->SetActive(false);
    if (engine::Transform* homeBar = bar->transform()->GetChild(1)) homeBar->gameObject()->SetActive(true);
  }
  // OnClickPauseButton stops game time by setting the scale to 0. Leaving from a paused round
  // without this would keep scaled time frozen on the home screen.
  if (engine::Time::timeScale() == 0) engine::Time::SetTimeScale(1);
  if (MenuController* menu = menuController; menu && menu->gameObject()->activeSelf()) menu->Hide();
  if (LevelButtonManager* levels = menuLevelController; levels && levels->gameObject()->activeSelf()) levels->Deactive();
  if (GameUI* hud = gameUI; hud && hud->gameObject()->activeSelf()) hud->Deactive();
  if (WinGamePanel* win = winGamePanel; win && win->gameObject()->activeSelf()) win->Deactive();
  if (GameOverPanel* panel = gameOverPanel) panel->gameObject()->SetActive(false);
  if (ratePanel) ratePanel->gameObject()->SetActive(false);
  HideFullScreens();
  PrepareHome(false);
  co_await engine::NextFrame();
}

void Controller::PrepareHome(bool) {
  const int unlocked = PrefInfo::GetTotalUnlockedLevel(GameMode::Normal);
  HomeController* home = homeController;
  if (!home) return;
  home->Clean();
  home->Show();
  home->SetUp(unlocked);
}

void Controller::OnClickButtonHome() {
  if (AdsService* ads = AdsService::Instance()) ads->ShowInterstitial();
  // The round is cleared at once, while the home screen appears only after the end of the frame,
  // when DelayHomeMenu goes on.
  if (GameController* round = gameController) round->ClearLevel();
  // A creature of the round's start would walk on over the home screen.
  HideBackgroundAnimation();
  StartCoroutine(DelayHomeMenu());
}

// Winds the round down, then picks the destination from `mode` and `prev`: the challenge menu, the
// level menu, or home when neither fits or the menu needed is absent. Each branch sets `current`
// itself, which is why the back key's `game` case does not.
void Controller::GameToLevel() {
  if (GameController* round = gameController) {
    round->StopCorou();
    round->ResetGame();
    if (LevelMap* map = round->levelMap) map->HideLevel();
    // Drops the finished selection, so the round no longer holds the level just left or its link
    // to the next one.
    round->selectedLevelData = LevelData(0);
  }
  if (topUI) topUI->SetActive(true);
  if (GameUI* hud = gameUI) hud->gameObject()->SetActive(false);
  if (mode == GameMode::Challenge && prev == screen::menuChallenge && menuController && menuController->buttonModeManager) {
    current = screen::menuChallenge;
    menuController->SetUp(true);
    menuController->Active();
    return;
  }
  // ReturnToLevelMenu changes nothing before it returns false, so a refusal can fall through to
  // the home screen.
  if (mode == GameMode::Normal && prev == screen::menuchap && ReturnToLevelMenu()) return;
  // A round started from the home screen, or from a menu this scene does not have, goes home.
  OnClickButtonHome();
  current = screen::home;
}

bool Controller::ReturnToLevelMenu() {
  LevelButtonManager* levels = menuLevelController;
  const MenuController* menu = menuController;
  const ChapterButtonManager* chapters = menu ? menu->buttonManager.get() : nullptr;
  // Everything the menu needs is checked before the first change, so the caller may still choose
  // another destination when this fails.
  if (!levels || !chapters || !levels->currentChapterButton) return false;
  current = screen::menulevel;
  // The level left behind is cleared like any other the player walks away from.
  if (GameController* round = gameController) round->ClearLevel();
  HideBackgroundAnimation();
  ShowTopBar();
  // The menu is filled again from the chapter data and the remembered chapter button before it is
  // shown.
  levels->SetUp(chapters->data, levels->currentChapterButton.get());
  levels->Active();
  return true;
}

// Only swaps the two menus and leaves `current` alone; the back key sets it to `menuchap` after
// this call.
void Controller::LevelToChap() {
  if (LevelButtonManager* levels = menuLevelController) levels->Deactive();
  if (MenuController* menu = menuController) {
    menu->Active();
    if (engine::GameObject* list = menu->listChapter) list->SetActive(true);
  }
}

void Controller::OnClickPauseButton() {
  const GameController* round = gameController;
  PausePanel* panel = pausePanel;
  // The panel is checked before time stops: pausing without one would freeze the game with no
  // control to resume it.
  if (!round || !round->canClickPause || !panel) return;
  engine::Time::SetTimeScale(0);
  if (SoundManager* sounds = SoundManager::Instance) sounds->PauseSound();
  panel->Active();
}

void Controller::OnClickChapterBtn() {
  const PausePanel* panel = pausePanel;
  // Has to be read now, because DelayChapterMenu closes the pause panel. Opened from a paused
  // challenge round the menu stays in challenge mode; from anywhere else it is the normal one.
  const bool fromPause = panel && panel->gameObject()->activeSelf();
  mode = fromPause && gameController ? gameController->gameMode : GameMode::Normal;
  StartCoroutine(DelayChapterMenu());
}

void Controller::OnClickChallengeMenu() {
  mode = GameMode::Challenge;
  if (engine::GameObject* waiting = waitingPanel) waiting->SetActive(false);
  StartCoroutine(DelayChapterMenu());
}

// Clears the way for the menu. An open pause panel is the sign that a round lies underneath, and
// only then is the level hidden and the round reset and stopped here.
engine::Routine Controller::DelayChapterMenu() {
  if (LevelButtonManager* levels = menuLevelController; levels && levels->gameObject()->activeSelf()) levels->Deactive();
  if (engine::Time::timeScale() == 0) engine::Time::SetTimeScale(1);
  if (HomeController* home = homeController) home->Hide();
  if (PausePanel* panel = pausePanel; panel && panel->gameObject()->activeSelf()) {
    if (GameController* round = gameController) {
      if (LevelMap* map = round->levelMap) map->HideLevel();
      round->ResetGame();
      round->StopCorou();
    }
    if (GameUI* hud = gameUI) hud->gameObject()->SetActive(false);
    panel->Deactive();
  }
  PrepareMenu(false);
  co_await engine::NextFrame();
}

void Controller::PrepareMenu(bool toMenu) {
  MenuController* menu = menuController;
  if (!menu) {
    // A scene without the chapter menu shows the home screen, whose play control carries on
    // from the last level won.
    if (GameController* round = gameController) round->ClearLevel();
    if (GameUI* hud = gameUI) hud->Deactive();
    StartCoroutine(DelayHomeMenu());
    return;
  }
  // A round left for the menus (from its own controls) is cleared first, not left behind them.
  if (GameController* round = gameController; round && round->levelMap) round->ClearLevel();
  if (GameUI* hud = gameUI; hud && hud->gameObject()->activeSelf()) hud->Deactive();
  menu->Clean();
  menu->Show();
  menu->SetUp(toMenu);
  // Comes last and switches the top bar from its home variant to its menu variant.
  ShowTopBar();
}

void Controller::HideFullScreens() {
  engine::Behaviour* screens[] = {shopPanel.get(), settingPanel.get(), exitPanel.get()};
  for (engine::Behaviour* panel : screens)
    if (panel) panel->gameObject()->SetActive(false);
}

void Controller::OnClickPlusCoin() {
  ShopPanel* shop = shopPanel;
  // Checked before the home screen is hidden, so a scene without a shop does not leave the player
  // with neither.
  if (!shop) return;
  if (HomeController* home = homeController) home->Deactive();
  shop->Init();
  shop->OnClickCoinBtn();
}

void Controller::OpenPremiumPrompt(int chapter, const std::string& place) {
  PremiumChapterPrompt* prompt = notiBuyChapter;
  if (!prompt) return;
  // The chapter and the place are recorded before the prompt is displayed, so that both are
  // current when it opens.
  prompt->chap = chapter;
  placePremium = place;
  prompt->DisplayOutGame();
  prompt->Active();
}

void Controller::OnClickComingSoonBtn() {
  if (PanelInterface* prompt = notiComingSoon) prompt->Active();
}

void Controller::OnClickHidePanel() {
  // Closes one notice per call, the connection notice first; if both are open, the other needs a
  // second call. The back key's HideNotices closes them together.
  if (wifiPanel && wifiPanel->activeInHierarchy()) wifiPanel->SetActive(false);
  else if (notEnoughLevelPanel && notEnoughLevelPanel->activeInHierarchy()) notEnoughLevelPanel->SetActive(false);
}

// ---- the back key ----

void Controller::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Back)) OnBackKey();
}

// Handles one press in order of priority: the waiting panel, the continue offer, the notices, then
// the current screen. The first that applies uses up the press, so a notice is closed without also
// leaving the screen beneath it.
void Controller::OnBackKey() {
  const float now = engine::Time::time();
  // With the default delay of 0.3, a press handled at 10.0 blocks others up to and including 10.3.
  // Closing the waiting panel returns early and starts no such delay.
  if (!(now > timeBack) || !canBack) return;
  if (waitingPanel && waitingPanel->activeInHierarchy()) {
    waitingPanel->SetActive(false);
    return;
  }
  // The continue offer must be answered.
  if (continuePanel && continuePanel->gameObject()->activeInHierarchy()) return;
  if (!HideNotices()) ActOnCurrentScreen();
  timeBack = now + delayBack;
}

bool Controller::HideNotices() {
  engine::GameObject* comingSoon = notiComingSoon ? notiComingSoon->gameObject() : nullptr;
  bool shown = false;
  // Two passes are needed: the first finds out whether any notice is visible, since that decides
  // if the press is used up, and the second hides them all. Absent notices are null and skipped in
  // both.
  for (engine::GameObject* notice : {comingSoon, notEnoughLevelPanel.get(), wifiPanel.get()})
    shown = shown || (notice && notice->activeInHierarchy());
  if (!shown) return false;
  for (engine::GameObject* notice : {comingSoon, notEnoughLevelPanel.get(), wifiPanel.get()})
    if (notice) notice->SetActive(false);
  return true;
}

// Acts on `current`, which is set here and by other screens through SetCurrentScreen, not on what
// is really visible. A screen that opens without reporting itself would get the action of the one
// before it.
void Controller::ActOnCurrentScreen() {
  switch (current) {
    case screen::home:
      if (Exit* prompt = exitPanel) prompt->SetUp();
      break;
    case screen::quit:
      if (Exit* prompt = exitPanel) prompt->Deactive();
      // Closing the quit prompt restores `home`, so the next press opens the prompt again.
      current = screen::home;
      break;
    case screen::adsOffLine:
      if (AdsOffLineController* offline = adsOffLine) offline->ClosePanel();
      break;
    case screen::shop:
    case screen::menuchap:
    case screen::setting:
    case screen::menuChallenge:
      OnClickButtonHome();
      current = screen::home;
      break;
    case screen::menulevel:
      LevelToChap();
      current = screen::menuchap;
      break;
    case screen::game:
      // `current` is not set here because GameToLevel chooses between three destinations and
      // records the one it took.
      GameToLevel();
      break;
    case screen::pause:
      if (PausePanel* panel = pausePanel) panel->ReturnGame();
      current = screen::game;
      break;
    case screen::gameover:
      if (gameOverPanel) gameOverPanel->gameObject()->SetActive(false);
      Retry();
      current = screen::game;
      break;
    case screen::win:
      if (WinGamePanel* win = winGamePanel) {
        win->OnNextLevelButton();
        win->StopAllCoroutines();
      }
      current = screen::game;
      break;
    case screen::get3star:
      if (Get3StarController* offer = get3StarPanel) offer->Deactive();
      break;
    case screen::endchapter:
      OnClickButtonHome();
      // These prompts can be open at the end of a chapter and are hidden at once, ahead of the
      // home screen that DelayHomeMenu brings up.
      for (PanelInterface* prompt : std::initializer_list<PanelInterface*>{
               messagePanel.get(), notiBuyChapter.get(), notiNextChapter.get(), notiComingSoon.get(), ratePanel.get()})
        if (prompt) prompt->gameObject()->SetActive(false);
      current = screen::home;
      break;
    default:
      // Any other screen has no back-key action.
      break;
  }
}

// Retry comes through here too, so a restarted level also adds to both counters: `countGame`,
// which is stored under the key for showing adverts, and `countDisplayPet`, which times the
// background animation.
void Controller::ActiveGame(const LevelData& levelData) {
  GameController* round = gameController;
  if (!round) return;
  // The round takes over the menu's mode before anything else is started for this level.
  round->gameMode = mode;
  ++countGame;
  ++countDisplayPet;
  MaybeShowBackgroundAnimationFor(countDisplayPet);
  if (AdsService* ads = AdsService::Instance()) ads->LogLevel(levelData.level);
  LogPremiumChapterOpen(levelData.level);
  engine::PlayerPrefs::SetInt(PrefKeys::kCountGameToShowAds, countGame);
  // Levels are numbered from 1, twelve to a chapter. Subtracting 1 first keeps the last level in
  // its own chapter: 12 gives 11 / 12 + 1 = 1, and 13 gives 12 / 12 + 1 = 2.
  currentChapter = (round->currentLevel - 1) / 12 + 1;
  PrefInfo::SetLastTimePlay(engine::WallClock::Now());
  StartCoroutine(DoWaitActiveGame(levelData));
  round->GameState = GAMESTATE::Playing;
}

void Controller::MaybeShowBackgroundAnimationFor(int starts) {
  const GameController* round = gameController;
  const LevelMap* map = round ? round->levelMap.get() : nullptr;
  // Starts 10, 20, 30 and so on qualify. A tenth start on an unsuitable map is passed over and not
  // made up for, so the next chance is ten starts later.
  if (!map || map->HasStickman() || map->gamemode == MODE::MODE3 || starts % 10 != 0) return;
  if (listSke.empty()) return;
  // HideBackgroundAnimation does nothing unless this flag is set, so it goes together with the
  // index chosen below.
  haveAnimBg = true;
  currentAnim = PickBackgroundAnimation();
  const float side = engine::Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
  engine::SkeletonAnimation* skeleton = listSke[static_cast<size_t>(currentAnim)];
  if (!skeleton) return;
  engine::Transform* place = skeleton->transform();
  glm::vec3 position = place->position();
  glm::vec3 scale = place->localScale();
  // Position and scale change sign together, so the figure is mirrored about x = 0 and faces the
  // matching way. The transform keeps its sign between showings: from x = 3, a side of -1 gives
  // -3, and a later side of 1 leaves it at -3.
  position.x *= side;
  scale.x *= side;
  place->SetPosition(position);
  place->SetLocalScale(scale);
  skeleton->SetSkeleton(skeleton->skeletonName());  // start afresh, whatever it did last time
  skeleton->SetAnimation(0, skeleton->animationName(), false);
  skeleton->gameObject()->SetActive(true);
}

int Controller::PickBackgroundAnimation() const {
  static constexpr int kAnimations = 7;
  const int count = std::min(kAnimations, static_cast<int>(listSke.size()));
  // With one animation there is no other to choose, and the loop below would never end. From two
  // upwards a pick that differs from the last one exists. The caller has already ruled out an
  // empty list.
  if (count < 2) return 0;
  // `currentAnim` starts at -1, which matches no pick, so the first choice is taken as drawn.
  int pick = engine::Random::Range(0, count);
  while (pick == currentAnim) pick = engine::Random::Range(0, count);
  return pick;
}

void Controller::LogPremiumChapterOpen(int level) {
  AdsService* ads = AdsService::Instance();
  if (!ads) return;
  const int chapter = level / 12;
  const int premiumStart = engine::PlayerPrefs::GetInt(PrefKeys::kChapterPremiumStart, PrefKeys::kDefaultChapterPremiumStart);
  // Only the first level of a group of twelve passes the remainder test, for example 13 or 25, and
  // then only while it is above the stored current level.
  if (level % 12 != 1 || level <= engine::PlayerPrefs::GetInt(PrefKeys::kCurrentLevel, 0) || chapter < premiumStart)
    return;
  const std::string internet =
      engine::PlayerPrefs::GetString(PrefKeys::InternetChapter(chapter - 1), PrefKeys::kDefaultInternetChapter);
  ads->LogEvent("premium_chap_" + convertLv(chapter) + "_open" + internet);
}

// Takes the level by value, so the coroutine keeps its own copy in its frame. Retry passes the
// round's own `selectedLevelData`, which may change while the level is being set up.
engine::Routine Controller::DoWaitActiveGame(LevelData levelData) {
  if (GameController* round = gameController) round->Show();
  if (GameUI* hud = gameUI) hud->Show();
  PrepareGame(levelData);
  if (HomeController* home = homeController)
    if (const GameController* round = gameController; round && round->levelMap) home->SetWaterColor(round->levelMap->waterColor);
  co_await engine::NextFrame();
}

void Controller::PrepareGame(const LevelData& levelData) {
  GameController* round = gameController;
  // Recorded even when the scene has no round controller; the play count and the advert round
  // count go up only when a level is really set up.
  PrefInfo::SetSelectedLevel(levelData.level, GameMode::Normal);
  if (!round) return;
  // The old round is cleaned away before the new level is built in its place.
  round->Clean();
  round->SetUp(levelData);
  PrefInfo::SetTotalPlayTime(PrefInfo::GetTotalPlayTime() + 1);
  if (AdsService* ads = AdsService::Instance()) ads->IncreaseRoundCount();
}

void Controller::Retry() {
  if (AdsService* ads = AdsService::Instance()) ads->ShowInterstitial();
  if (SoundManager* sounds = SoundManager::Instance) sounds->StopSFX();
  if (topUI && topUI->activeSelf()) topUI->SetActive(false);
  GameController* round = gameController;
  if (!round) return;
  // Coroutines of the old attempt are stopped before its counters are reset, so they cannot act on
  // the new one.
  round->StopCorou();
  if (LevelMap* map = round->levelMap) {
    // The round's own counts change as it is played; the map still holds the level's starting
    // numbers.
    round->numberOfBall = map->numberOfBall;
    round->numberOfGlass = map->numberOfGlass;
  }
  round->currentBall = 0;
  // Restarts the tutorial delay from now; the old deadline belonged to the attempt that was
  // dropped.
  round->timeTut = engine::Time::time() + round->timeDelayTut;
  ActiveGame(round->selectedLevelData);
}

void Controller::SetRewardUser() {
  if (AdsService* ads = AdsService::Instance()) ads->SetInterstitialTimer(kRewardedAdvertQuietSeconds);
}

// Asking uses up the answer: a first call with 9 on a list of 5 and 9 sets the flag for 9 and
// returns true, and the same call again returns false. Call it only when the prompt can really be
// opened.
bool Controller::IsExistInArray(int value, const std::vector<int>& array) {
  for (const int element : array) {
    if (element != value || engine::PlayerPrefs::GetInt(PrefKeys::RateIn(value), 0) != 0) continue;
    engine::PlayerPrefs::SetInt(PrefKeys::RateIn(value), 1);
    return true;
  }
  return false;
}

int Controller::GetStarInChaper(int chapter) {
  const PrefInfo1* store = PrefInfo1::Instance;
  if (!store) return 0;
  int stars = 0;
  // Chapter 1 covers levels 1 to 12, chapter 2 covers 24 - 11 = 13 to 24. Without a store the sum
  // is 0.
  for (int level = 12 * chapter - 11; level <= 12 * chapter; ++level) stars += store->GetStar(level);
  return stars;
}

// The checks run in order and each may end the call. Rating comes first, even at a chapter's end;
// since its flag is then spent, a second call for the same level passes on to the chapter check.
void Controller::NextLevel() {
  GameController* round = gameController;
  if (!round) return;
  const int level = round->currentLevel;
  if (OpensRatingPrompt(level)) return;
  // Level 24 leaves no remainder and asks about finished chapter 2; level 23 skips the question
  // and goes straight on.
  if (level % 12 == 0 && !ContinuesIntoNextChapter(level / 12)) return;
  // The successor comes from the link in the selected level, not from adding 1 to the number, so
  // the last entry of a list has none.
  const LevelData* next = round->selectedLevelData.next;
  if (!next) {
    engine::LogWarning("no level follows level " + std::to_string(level) + " of its list");
    return;
  }
  // A next level whose template is missing (the loader has said why) would leave an empty sky.
  if (!LevelGenerator::HasLevel(next->gameMode, next->level)) {
    round->ClearLevel();
    if (GameUI* hud = gameUI) hud->Deactive();
    OnClickButtonHome();
    return;
  }
  round->PrePareNextLevel(*next);
  // Also brings back the HUD that ContinuesIntoNextChapter hid when the next chapter turned out to
  // be open.
  if (GameUI* hud = gameUI) hud->Active();
}

bool Controller::OpensRatingPrompt(int level) {
  // Without the prompt in the scene no flag is spent: the offer waits for a game that can make it.
  RatePanel* prompt = ratePanel;
  // Tested before IsExistInArray because that call spends the level's flag. A non-zero `kRate`
  // turns the offer off for good levels and all later ones alike.
  if (!prompt || engine::PlayerPrefs::GetInt(PrefKeys::kRate, 0) != 0) return false;
  if (!IsExistInArray(level, StoredList::ReadInts(PrefKeys::kLevelShowRate, PrefKeys::kDefaultLevelShowRate)))
    return false;
  if (GameController* round = gameController) round->ClearLevel();
  if (GameUI* hud = gameUI) hud->Deactive();
  prompt->resetState();
  prompt->Active();
  return true;
}

// Clears the round whatever the answer. True means the caller should build the next level; false
// means a prompt or the home screen has taken over.
bool Controller::ContinuesIntoNextChapter(int finishedChapter) {
  if (GameController* round = gameController) round->ClearLevel();
  if (GameUI* hud = gameUI) hud->Deactive();
  // With 15 chapters, level 180 gives 180 / 12 = 15 and ends the game's content, so no state is
  // looked up for a chapter 16.
  if (finishedChapter >= chapterTotal) {
    ShowTopBar();
    OpenPromptOrGoHome(notiComingSoon);
    return false;
  }
  const PrefInfo1* store = PrefInfo1::Instance;
  // Without a store the next chapter is treated as locked, so it is not opened by accident.
  const int state = store ? store->GetChapterState(finishedChapter + 1) : PrefInfo1::kChapterLocked;
  if (state == PrefInfo1::kChapterUnlocked) return true;
  if (topUI) topUI->SetActive(true);
  if (state == PrefInfo1::kChapterLocked) {
    if (NotiNextChapter* prompt = notiNextChapter) {
      // Set before the coroutine starts, because the prompt is opened only a frame later and needs
      // to know which chapter it is about.
      prompt->chap = finishedChapter + 1;
      StartCoroutine(EnableNextChapter());
    } else {
      OnClickButtonHome();
    }
  } else if (state == PrefInfo1::kChapterLockedPremium) {
    if (PremiumChapterPrompt* prompt = notiBuyChapter) {
      prompt->chap = finishedChapter + 1;
      // The shipped prompt says the chapter before was completed; another only says it is premium.
      if (auto* shipped = dynamic_cast<NotiBuyChapter*>(prompt)) shipped->DisplayInGame();
      else prompt->DisplayOutGame();
      StartCoroutine(EnablePremiumChapter());
    } else {
      OnClickButtonHome();
    }
  }
  return false;
}

// The fireworks start first and the prompt follows one frame later. The prompt is looked up again
// after the wait, not held across it.
engine::Routine Controller::EnableNextChapter() {
  if (EffectController* effects = EffectController::Instance) effects->FireWorkEndGame();
  co_await engine::NextFrame();
  if (PanelInterface* prompt = notiNextChapter) prompt->Active();
}

engine::Routine Controller::EnablePremiumChapter() {
  if (EffectController* effects = EffectController::Instance) effects->FireWorkEndGame();
  co_await engine::NextFrame();
  if (PremiumChapterPrompt* prompt = notiBuyChapter) prompt->Active();
}

void Controller::OpenPromptOrGoHome(PanelInterface* prompt) {
  if (prompt) prompt->Active();
  else OnClickButtonHome();
}

bool Controller::IsWinScreenOpen() const { return winGamePanel && winGamePanel->gameObject()->activeInHierarchy(); }

bool Controller::IsGameOverScreenOpen() const {
  return gameOverPanel && gameOverPanel->gameObject()->activeInHierarchy();
}

// The panel's object is switched on before Active is called on it, and the top bar is raised in
// between.
void Controller::OpenWinScreen() {
  WinGamePanel* panel = winGamePanel;
  if (panel) panel->gameObject()->SetActive(true);
  ShowTopBar();
  if (panel) return panel->Active();
  // Without a win panel over it, the top bar's home button stands alone over the finished level.
  if (GameUI* hud = gameUI) hud->Deactive();
}

bool Controller::OfferThirdStar(int star) {
  Get3StarController* offer = get3StarPanel;
  // False tells the round that no offer was opened, so it must carry on without waiting for an
  // answer.
  if (!offer) return false;
  offer->star = star;
  offer->Active();
  return true;
}

void Controller::OnClick3Star() {
  Get3StarController* offer = get3StarPanel;
  if (!offer || !offer->IsOpen()) return;
  // The countdown stands still while the advert runs, so the offer does not expire in the
  // meantime; an advert that is not completed starts it again if the offer is still open.
  offer->isCountDown = false;
  Reward::Request([](bool completed) {
    // The answer may arrive after the scene has changed, so the controller and the panel are
    // looked up afresh and nothing is captured.
    Controller* app = Instance;
    Get3StarController* pending = app ? app->get3StarPanel.get() : nullptr;
    if (!pending) return;
    if (completed) app->On3StarRewarded();
    else if (pending->IsOpen()) pending->isCountDown = true;
  });
}

void Controller::On3StarRewarded() {
  Get3StarController* offer = get3StarPanel;
  GameController* round = gameController;
  // An offer that has closed meanwhile already opened the win screen with the round's stars.
  if (!offer || !offer->IsOpen() || !round) return;
  offer->isCountDown = false;
  offer->success = true;
  activeCoinEffect = true;
  // Stars are indexed from 0, so the count already earned is the index of the next one: with 2
  // stars, entry 2 is the third. This must be read before `star` is set to 3, which the bounds
  // check would reject if it equals the number of entries.
  if (WinGamePanel* panel = winGamePanel; panel && round->star >= 0 && round->star < WinGamePanel::kStars)
    if (engine::GameObject* next = panel->listStarUI[static_cast<size_t>(round->star)]) next->SetActive(true);
  round->star = 3;
  // Closing comes last because it leads on to the win screen, which shows the round's stars; the
  // new count and the success mark must be in place by then.
  offer->Deactive();
}

void Controller::OpenGameOverScreen() {
  GameOverPanel* panel = gameOverPanel;
  if (!panel) return;
  panel->gameObject()->SetActive(true);
  panel->Active();
}

void Controller::OpenContinuePanel() {
  ContinuePanel* panel = continuePanel;
  if (!panel) return;
  panel->gameObject()->SetActive(true);
  panel->Active();
}

// The action is kept by ContinuePanel and not by this object; setting a new one replaces the one
// before.
void Controller::SetReviveAction(std::function<void()> revive) { *ContinuePanel::OnReviveAction = std::move(revive); }

// Switches the bar on and shows its menu variant, child 0, in place of the home variant, child 1.
// DelayHomeMenu swaps them back.
void Controller::ShowTopBar() {
  engine::GameObject* bar = topUI;
  if (!bar) return;
  bar->SetActive(true);
  engine::Transform* menuBar = bar->transform()->GetChild(0);
  engine::Transform* homeBar = bar->transform()->GetChild(1);
  if (homeBar) homeBar->gameObject()->SetActive(false);
  if (menuBar) menuBar->gameObject()->SetActive(true);
}

void Controller::HideBackgroundAnimation() {
  if (!haveAnimBg) return;
  if (currentAnim >= 0 && static_cast<size_t>(currentAnim) < listSke.size())
    if (engine::SkeletonAnimation* skeleton = listSke[static_cast<size_t>(currentAnim)])
      skeleton->gameObject()->SetActive(false);
  // Only the flag is cleared. `currentAnim` keeps its value so that PickBackgroundAnimation can
  // avoid showing the same animation twice running.
  haveAnimBg = false;
}

}  // namespace game
