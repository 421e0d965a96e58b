#include "game/screens/controller.h"

#include "engine/core/component_registry.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/prefs/player_prefs.h"
#include "engine/core/log.h"
#include "game/progress/pref_info.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/round/game_controller.h"
#include "game/media/sound_manager.h"
#include "game/round/level_map.h"
#include "game/services/ads_service.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Controller);

std::string Controller::convertLv(int level) { return PrefKeys::ThreeDigits(level); }

void Controller::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("mode", mode);
  v.Field("totalChallengeMode", totalChallengeMode);
  v.Field("chapterTotal", chapterTotal);
  v.Field("gameController", gameController);
  v.Field("gameOverPanel", gameOverPanel);
  v.Field("winGamePanel", winGamePanel);
  v.Field("pausePanel", pausePanel);
  v.Field("gameUI", gameUI);
  v.Field("topUI", topUI);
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
  v.Field("current", current);
  v.Field("prev", prev);
  v.Field("canBack", canBack);
}

bool Controller::CallMethod(std::string_view method) {
  if (method == "Retry") Retry();
  else return Base::CallMethod(method);
  return true;
}

void Controller::Awake() {
  Base::Awake();
  Instance = this;
  chapterTotal = 15;
}

void Controller::ActiveGame(const LevelData& levelData) {
  GameController* round = gameController;
  if (!round) return;
  round->gameMode = mode;
  ++countGame;
  ++countDisplayPet;
  MaybeShowBackgroundAnimationFor(countDisplayPet);
  if (AdsService* ads = AdsService::Instance()) ads->LogLevel(levelData.level);
  LogPremiumChapterOpen(levelData.level);
  engine::PlayerPrefs::SetInt(PrefKeys::kCountGameToShowAds, countGame);
  currentChapter = (round->currentLevel - 1) / 12 + 1;
  PrefInfo::SetLastTimePlay(engine::WallClock::Now());
  StartCoroutine(DoWaitActiveGame(levelData));
  round->GameState = GAMESTATE::Playing;
}

void Controller::MaybeShowBackgroundAnimationFor(int starts) {
  const GameController* round = gameController;
  const LevelMap* map = round ? round->levelMap.get() : nullptr;
  if (!map || map->HasStickman() || map->gamemode == MODE::MODE3 || starts % 10 != 0) return;
  if (listSke.empty()) return;
  haveAnimBg = true;
  currentAnim = PickBackgroundAnimation();
  const float side = engine::Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
  engine::SkeletonAnimation* skeleton = listSke[static_cast<size_t>(currentAnim)];
  if (!skeleton) return;
  engine::Transform* place = skeleton->transform();
  glm::vec3 position = place->position();
  glm::vec3 scale = place->localScale();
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
  if (count < 2) return 0;
  int pick = engine::Random::Range(0, count);
  while (pick == currentAnim) pick = engine::Random::Range(0, count);
  return pick;
}

void Controller::LogPremiumChapterOpen(int level) {
  AdsService* ads = AdsService::Instance();
  if (!ads) return;
  const int chapter = level / 12;
  const int premiumStart = engine::PlayerPrefs::GetInt(PrefKeys::kChapterPremiumStart, PrefKeys::kDefaultChapterPremiumStart);
  if (level % 12 != 1 || level <= engine::PlayerPrefs::GetInt(PrefKeys::kCurrentLevel, 0) || chapter < premiumStart)
    return;
  const std::string internet =
      engine::PlayerPrefs::GetString(PrefKeys::InternetChapter(chapter - 1), PrefKeys::kDefaultInternetChapter);
  ads->LogEvent("premium_chap_" + convertLv(chapter) + "_open" + internet);
}

engine::Routine Controller::DoWaitActiveGame(LevelData levelData) {
  if (GameController* round = gameController) round->Show();
  if (GameUI* hud = gameUI) hud->Show();
  PrepareGame(levelData);
  co_await engine::NextFrame();
}

void Controller::PrepareGame(const LevelData& levelData) {
  GameController* round = gameController;
  PrefInfo::SetSelectedLevel(levelData.level, GameMode::Normal);
  if (!round) return;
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
  round->StopCorou();
  if (LevelMap* map = round->levelMap) {
    round->numberOfBall = map->numberOfBall;
    round->numberOfGlass = map->numberOfGlass;
  }
  round->currentBall = 0;
  round->timeTut = engine::Time::time() + round->timeDelayTut;
  ActiveGame(round->selectedLevelData);
}

void Controller::SetRewardUser() {
  if (AdsService* ads = AdsService::Instance()) ads->SetInterstitialTimer(kRewardedAdvertQuietSeconds);
}

void Controller::NextLevel() {
  GameController* round = gameController;
  if (!round) return;
  const int level = round->currentLevel;
  if (level % 12 == 0 && !ContinuesIntoNextChapter(level / 12)) return;
  const LevelData* next = round->selectedLevelData.next;
  if (!next) {
    engine::LogWarning("no level follows level " + std::to_string(level) + " of its list");
    return;
  }
  round->PrePareNextLevel(*next);
  if (GameUI* hud = gameUI) hud->Active();
}

bool Controller::ContinuesIntoNextChapter(int finishedChapter) {
  if (GameController* round = gameController) round->ClearLevel();
  if (GameUI* hud = gameUI) hud->Deactive();
  if (finishedChapter >= chapterTotal) {
    ShowTopBar();
    return false;
  }
  const PrefInfo1* store = PrefInfo1::Instance;
  const int state = store ? store->GetChapterState(finishedChapter + 1) : PrefInfo1::kChapterLocked;
  if (state == PrefInfo1::kChapterLocked || state == PrefInfo1::kChapterLockedPremium)
    if (topUI) topUI->SetActive(true);
  return state == PrefInfo1::kChapterUnlocked;
}

bool Controller::IsWinScreenOpen() const { return winGamePanel && winGamePanel->activeInHierarchy(); }

bool Controller::IsGameOverScreenOpen() const { return gameOverPanel && gameOverPanel->activeInHierarchy(); }

void Controller::OpenWinScreen() {
  if (winGamePanel) winGamePanel->SetActive(true);
  ShowTopBar();
}

void Controller::OpenGameOverScreen() {
  if (gameOverPanel) gameOverPanel->SetActive(true);
}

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
  haveAnimBg = false;
}

}  // namespace game
