/*
 * Chooses which list the menu shows and keeps the application controller's current screen in step
 * with it. SetUp reads the mode from Controller and branches to the chapter list or the challenge
 * list; each branch switches off the other list's manager, records the screen, rebuilds its own
 * list and then shows it. Other screens reach the menu through Instance, which Awake fills.
 * ToHome, also reachable by name through CallMethod, hides the menu and then shows the home
 * screen.
 */
#include "game/screens/menu_controller.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/progress/pref_info1.h"
#include "game/round/data_loader.h"
#include "game/screens/controller.h"
#include "game/screens/home_controller.h"
#include "game/services/ads_service.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(MenuController);

void MenuController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("currentLevel", currentLevel);
  v.Field("currentChapter", currentChapter);
  v.Field("currentSelectedMode", currentSelectedMode);
  v.Field("buttonManager", buttonManager);
  v.Field("listChapter", listChapter);
  v.Field("listChapterButton", listChapterButton);
  v.Field("buttonModeManager", buttonModeManager);
}

bool MenuController::CallMethod(std::string_view method) {
  if (method == "ToHome") ToHome();
  else if (method == "OnBack") OnBack();
  else return Base::CallMethod(method);
  return true;
}

void MenuController::Awake() {
  Instance = this;
  _transform = transform();
}

void MenuController::Start() {
  // orthographicSize is half the visible height, so 9.6 gives the 19.2 units of the play area.
  if (engine::Camera* camera = engine::Camera::main()) camera->orthographicSize = kCameraSize;
}

void MenuController::SetUp(bool toMenu) {
  const Controller* app = Controller::Instance;
  // Without a Controller the menu falls back to normal play. A mode other than the two tested
  // below is stored, but neither list is touched.
  currentSelectedMode = app ? app->mode : GameMode::Normal;
  if (currentSelectedMode == GameMode::Normal) SetUpChapters(toMenu);
  else if (currentSelectedMode == GameMode::Challenge) SetUpChallenges(toMenu);
}

void MenuController::SetUpChapters(bool toMenu) {
  if (buttonModeManager) buttonModeManager->gameObject()->SetActive(false);
  PrefInfo1* store = PrefInfo1::Instance;
  currentLevel = store ? store->GetCurrentLevel() : 0;
  // A chapter finished to its last level opens the next one; the first opening of the menu on a
  // fresh install ("CurrentLevel" 0) opens chapter 1.
  const int following = currentLevel / 12 + 1;
  // Level 24 gives 24 / 12 + 1 = 3 with remainder 0, so chapter 3 is opened if still locked. Level
  // 25 also gives 3, but its remainder 1 skips the check. A chapter in another state is left as it
  // is.
  if (store && currentLevel % 12 == 0 && store->GetChapterState(following) == PrefInfo1::kChapterLocked)
    store->SetChapterState(following);
  if (AdsService* ads = AdsService::Instance()) ads->LogInternet(currentLevel / 12);
  currentChapter = following;
  Controller* app = Controller::Instance;
  if (app) app->current = screen::menuchap;
  ChapterButtonManager* chapters = buttonManager;
  DataLoader* catalogue = DataLoader::Instance;
  if (!chapters || !catalogue) return;
  Data* normal = catalogue->Load()[0].get();
  // The page linked as previous is hidden first, so it does not stay up beside the rebuilt list.
  if (ButtonManager* page = chapters->previous) page->Hide();
  chapters->SetUp(normal, 0);
  chapters->Show(toMenu);
}

void MenuController::SetUpChallenges(bool toMenu) {
  if (buttonManager) buttonManager->gameObject()->SetActive(false);
  if (Controller* app = Controller::Instance) app->current = screen::menuChallenge;
  if (ModeButtonManager* challenges = buttonModeManager) {
    challenges->SetUp();
    challenges->Show(toMenu);
  }
}

void MenuController::Hide() {
  // A menu that is already inactive starts no routine, so repeated calls are harmless.
  if (gameObject()->activeSelf()) StartCoroutine(HideRoutine());
}

engine::Routine MenuController::HideRoutine() {
  Deactive();
  co_await engine::NextFrame();
}

void MenuController::Active() { gameObject()->SetActive(true); }

void MenuController::Deactive() { gameObject()->SetActive(false); }

void MenuController::ToHome() {
  Hide();
  if (HomeController* home = HomeController::Instance) home->Show();
}

}  // namespace game
