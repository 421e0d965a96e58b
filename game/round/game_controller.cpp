#include "game/round/game_controller.h"

#include "engine/core/component_registry.h"
#include "engine/core/time.h"
#include "game/round/camera_follow.h"
#include "game/round/level_generator.h"
#include "game/round/level_map.h"
#include "engine/prefs/player_prefs.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_info.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/round/tav_ball_controller.h"
#include "game/services/ads_service.h"
#include "game/screens/controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(GameController);

namespace {
void ShowInterstitial() {
  if (AdsService* ads = AdsService::Instance()) ads->ShowInterstitial();
}

void LogEvent(const std::string& name) {
  if (AdsService* ads = AdsService::Instance()) ads->LogEvent(name);
}

void SetActiveIfPresent(engine::GameObject* target, bool active) {
  if (target) target->SetActive(active);
}
}  // namespace

void GameController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("gameMode", gameMode);
  v.Field("challengeMode", challengeMode);
  v.Field("currentLevel", currentLevel);
  v.Field("currentSkin", currentSkin);
  v.Field("currentSkinCup", currentSkinCup);
  v.Field("totalCoin", totalCoin);
  v.Field("currentBall", currentBall);
  v.Field("levelHolder", levelHolder);
  v.Field("isInGame", isInGame);
  v.Field("canDrop", canDrop);
  v.Field("canBack", canBack);
  v.Field("ui", ui);
  v.Field("levelMap", levelMap);
  v.Field("numberOfBall", numberOfBall);
  v.Field("numberOfGlass", numberOfGlass);
  v.Field("timeDelay", timeDelay);
  v.Field("currentBallObj", currentBallObj);
  v.Field("isClicked", isClicked);
  v.Field("GameState", GameState);
  v.Field("boundary", boundary);
  v.Field("currentScoreEndless", currentScoreEndless);
  v.Field("currentCupSuccess", currentCupSuccess);
  v.Field("currentTriggerCup", currentTriggerCup);
  v.Field("currentStarCollected", currentStarCollected);
  v.Field("timeBar", timeBar);
  v.Field("ballPool", ballPool);
  v.Field("beerCupPool", beerCupPool);
  v.Field("fillTime", fillTime);
  v.Field("color1", color1);
  v.Field("color2", color2);
  v.Field("color3", color3);
  v.Field("color4", color4);
  v.Field("ballPosition", ballPosition);
  v.Field("bottleGlassPrefab", bottleGlassPrefab);
  v.Field("glassPrefab", glassPrefab);
  v.Field("checkPoint", checkPoint);
  v.Field("spawnPositions", spawnPositions);
  v.Field("mixIndex", mixIndex);
  v.Field("numberGlassBreak", numberGlassBreak);
  v.Field("timeNextBall", timeNextBall);
  v.Field("timeCheck", timeCheck);
  v.Field("isButtonDown", isButtonDown);
  v.Field("nextBall", nextBall);
  v.Field("mousePos", mousePos);
  v.Field("offset", offset);
  v.Field("timeDelayEndGame", timeDelayEndGame);
  v.Field("isWon", isWon);
  v.Field("canClickPause", canClickPause);
  v.Field("canPress", canPress);
  v.Field("spriteTmp", spriteTmp);
  v.Field("timeDelayTut", timeDelayTut);
  v.Field("timeTut", timeTut);
  v.Field("fall", fall);
  v.Field("currentBallPos", currentBallPos);
  v.Field("finger", finger);
  v.Field("star", star);
  v.Field("isWaiting", isWaiting);
  v.Field("wingameNormal", wingameNormal);
  v.Field("wingameChallenge", wingameChallenge);
  v.Field("remainBall", remainBall);
  v.Field("tutController", tutController);
  v.Field("totalTime", totalTime);
}

bool GameController::CallMethod(std::string_view method) {
  if (method == "Retry") Retry();
  else if (method == "OnBack") OnBack();
  else if (method == "DisplayWinGame") DisplayWinGame();
  else return Base::CallMethod(method);
  return true;
}

void GameController::Awake() {
  Instance = this;
  gameObject()->SetActive(false);
}

// ---- counters ----

void GameController::SetCurrentCupSuccess(int value) {
  currentCupSuccess = value;
  CheckWinGame();
}

void GameController::SetCurrentStarCollected(int value) {
  currentStarCollected = value;
  StartCoroutine(StarCheckRoutine());
}

void GameController::SetNumberGlassBreak(int value) {
  numberGlassBreak = value;
  CheckWinGame();
}

engine::Routine GameController::StarCheckRoutine() {
  if (LevelMap* map = levelMap; map && map->gamemode == MODE::MODE2) ShowGoalProgress(currentStarCollected, map->numberOfStar);
  co_await engine::Wait(1.02);
  CheckWinGame();
}

// ---- round set-up ----

bool GameController::IsTimedMap() const {
  return levelMap && (levelMap->gamemode == MODE::MODE4 || levelMap->gamemode == MODE::MODE5);
}

void GameController::SetUp(const LevelData& levelData) {
  currentCupSuccess = 0;
  numberGlassBreak = 0;
  currentStarCollected = 0;
  if (TavBallController* input = TavBallController::Instance) input->ResetAim();
  canClickPause = true;
  selectedLevelData = levelData;
  canDrop = true;
  isWon = false;
  currentBall = 0;
  if (LevelGenerator* generator = levelHolder) generator->SetUp(this, levelData);
  if (GameUI* hud = ui) hud->SetUp(levelData);
  isInGame = true;
  if (TavBallController* input = TavBallController::Instance) input->isDrag = false;
  ShowTutorial();
  if (!IsTimedMap()) SetActiveIfPresent(timeBar, false);
  if (SoundManager* sounds = SoundManager::Instance) SoundManager::SetLevelUnlessMuted(sounds->sound, 0.5f);
}

void GameController::ShowTutorial() {
  LevelMap* map = levelMap;
  if (!map || !map->isTut) return;
  if (AdsService* ads = AdsService::Instance()) ads->LogScreen("Normal_Mode");
  switch (map->gamemode) {
    case MODE::MODE1:
      if (TutController* tutorial = tutController) tutorial->ShowHand(0);
      break;
    case MODE::MODE2:
      ShowTutorialOnce(PrefKeys::kTut2, 1);
      break;
    case MODE::MODE3:
      ShowTutorialOnce(PrefKeys::kTut3, 2);
      break;
    default:
      break;
  }
}

void GameController::ShowTutorialOnce(const char* shownKey, int hand) {
  TutController* tutorial = tutController;
  if (!tutorial || engine::PlayerPrefs::GetInt(shownKey, 0) == 1) return;
  tutorial->ShowHand(hand);
  engine::PlayerPrefs::SetInt(shownKey, 1);
}

void GameController::Clean() {
  if (LevelGenerator* generator = levelHolder) generator->Clean();
  if (GameUI* hud = ui) hud->Clean();
}

void GameController::Show() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (gameObject()->activeInHierarchy()) StartCoroutine(ShowRoutine());
}

engine::Routine GameController::ShowRoutine() {
  canBack = false;
  co_await engine::Wait(0.1);
  canBack = true;
}

void GameController::Active() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void GameController::Deactive() {
  canDrop = false;
  gameObject()->SetActive(false);
}

void GameController::CopySelectedSkins() {
  const PrefInfo1* store = PrefInfo1::Instance;
  if (!store) return;
  currentSkin = store->GetCurrentSkin();
  currentSkinCup = store->GetCurrentSkinCup();
}

void GameController::FollowWithCamera(engine::GameObject* target) {
  if (CameraFollow* camera = CameraFollow::Instance) camera->currentTarget = target ? target->transform() : nullptr;
}

void GameController::ResetCamera() {
  if (CameraFollow* camera = CameraFollow::Instance) camera->ResetCamera();
}

// ---- ball supply ----

void GameController::ActiveNextBall() {
  currentTriggerCup = 0;
  StartCoroutine(NextBallRoutine());
}

engine::Routine GameController::NextBallRoutine() {
  co_await engine::Wait(0.25);
  if (IsTimedMap()) co_return;  // timed maps take their balls from the pool
  const int used = currentBall;
  UpdateBallUI();
  currentBall = used + 1;
  LevelMap* map = levelMap;
  // A level may claim more balls than its template has slots: the last slot ends the supply.
  if (!map || used >= map->numberOfBall - 1 || static_cast<size_t>(used + 1) >= map->listBall.size()) co_return;
  engine::GameObject* next = map->listBall[static_cast<size_t>(used + 1)];
  if (!next) co_return;
  currentBallObj = next;
  if (map->gamemode == MODE::MODE6) {
    next->transform()->SetPosition(currentBallPos);
    FollowWithCamera(next);
  }
  const glm::vec3 p = next->transform()->position();
  SaveTransformCurrentBall(p.x, p.y, p.z);
  next->SetActive(true);
}

void GameController::CheckNoBall() {
  if (levelMap && levelMap->numberOfBall == currentBall + 1) StartCoroutine(FinalCheckRoutine());
}

engine::Routine GameController::FinalCheckRoutine() {
  co_await engine::Wait(4);
  LevelMap* map = levelMap;
  if (GameState != GAMESTATE::Playing || !map) co_return;
  switch (map->gamemode) {
    case MODE::MODE3:
      if (currentBall >= numberOfBall - 1) GameOver();
      break;
    case MODE::MODE2:
      if (currentStarCollected < map->numberOfStar) GameOver();
      break;
    case MODE::MODE1:
      if (currentCupSuccess < map->numberOfCup) GameOver();
      break;
    default:
      break;
  }
}

void GameController::SaveTransformCurrentBall(float x, float y, float z) {
  currentBallPos = {x, y, z};
  if (CameraFollow* camera = CameraFollow::Instance) camera->ChangeCurrentY(y);
}

engine::Image* GameController::BallIcon(int index) const {
  const GameUI* hud = ui;
  return hud ? hud->BallIcon(index) : nullptr;
}

void GameController::UpdateBallUI() {
  if (engine::Image* icon = BallIcon(currentBall)) icon->SetColor(engine::Color::FromBytes(255, 255, 255, kUsedBallAlpha));
}

void GameController::UpDateBallContinue() {
  if (engine::Image* icon = BallIcon(kRevivedBallIcon)) icon->SetColor(engine::Color::white());
}

void GameController::ShowGoalProgress(int current, int total) {
  if (GameUI* hud = ui) hud->ChangeTotalIndexText(current, total);
}

// ---- win and loss ----

void GameController::CheckWinGame() {
  LevelMap* map = levelMap;
  if (GameState != GAMESTATE::Playing || !map) return;
  switch (map->gamemode) {
    case MODE::MODE1:
      ShowGoalProgress(currentCupSuccess, map->numberOfCup);
      if (currentCupSuccess == map->numberOfCup) WinGame();
      break;
    case MODE::MODE2:
      if (currentStarCollected == map->numberOfStar) {
        StopCoroutine("StartTimer");
        WinGame();
      }
      break;
    case MODE::MODE4:
      ShowGoalProgress(currentCupSuccess, map->Challenge_TotalTargetBall);
      if (currentCupSuccess == map->Challenge_TotalTargetBall) {
        StopCoroutine("StartTimer");
        StartCoroutine(DelayedWin());
      }
      break;
    case MODE::MODE5:
      ShowGoalProgress(numberGlassBreak, map->Challenge_TotalTargetBottle);
      if (numberGlassBreak == map->Challenge_TotalTargetBottle) {
        StopCoroutine("StartTimer");
        StartCoroutine(DelayedWin());
      }
      break;
    default:
      break;
  }
}

engine::Routine GameController::DelayedWin() {
  GameState = GAMESTATE::EndGame;
  co_await engine::Wait(1);
  WinGame();
}

int GameController::StarsForRemainingBalls(int remaining) {
  return remaining >= 2 ? 3 : remaining == 1 ? 2 : 1;
}

int GameController::GetStar() {
  remainBall = numberOfBall - currentBall;
  return StarsForRemainingBalls(remainBall);
}

void GameController::WinGame() {
  GameState = GAMESTATE::EndGame;
  canClickPause = false;
  Controller* app = Controller::Instance;
  if (app && app->gameOverPanel && app->gameOverPanel->activeInHierarchy()) return;
  if (gameMode == GameMode::Challenge) {
    StopCoroutine("StartTimer");
    ResetGame();
    StartCoroutine(WinSequence());
  } else {
    if (PrefInfo1* store = PrefInfo1::Instance) store->SaveStateLevel(currentLevel, PrefInfo1::kLevelWon);
    remainBall = numberOfBall - currentBall;
    star = StarsForRemainingBalls(remainBall);
    ResetGame();
    StartCoroutine(WinSequence());
    const int premiumStart = engine::PlayerPrefs::GetInt(PrefKeys::kChapterPremiumStart, PrefKeys::kDefaultChapterPremiumStart);
    if (currentLevel % 12 == 0 && currentLevel / 12 >= premiumStart)
      LogEvent("premium_chap_" + Controller::convertLv(currentLevel / 12) + "_end");
  }
  PrefInfo::SetTotalUnlockedLevel(currentLevel, gameMode);
}

engine::Routine GameController::WinSequence() {
  if (gameMode == GameMode::Challenge) {
    DisplayWinGame();
    co_return;
  }
  if (levelMap && levelMap->stickMan) {
    StartCoroutine(StickmanRoutine());
    for (float waited = 0; waited < 2;) {
      co_await engine::NextFrame();
      if (!isWaiting) waited += engine::Time::deltaTime();
    }
  }
  co_await engine::Wait(0.5);
  if (Controller* app = Controller::Instance) app->HideBackgroundAnimation();
  // The offer of a third star for an advert comes first where the scene has it; without it the
  // round goes straight to the win screen, so a win with one or two stars leads on as well.
  DisplayWinGame();
}

engine::Routine GameController::StickmanRoutine() {
  co_await engine::Wait(levelMap && levelMap->gamemode == MODE::MODE3 ? 0.4 : 0.0);
  if (SoundManager* sounds = SoundManager::Instance) sounds->StopSFX();
}

void GameController::DisplayWinGame() {
  if (gameMode == GameMode::Challenge) {
    ShowInterstitial();
    engine::PlayerPrefs::SetInt(NextChallengeLevelKey(challengeMode), currentLevel + 1);
  } else if (PrefInfo1* store = PrefInfo1::Instance) {
    if (currentLevel % 12 == 0 && currentLevel >= store->GetCurrentLevel())
      if (AdsService* ads = AdsService::Instance()) ads->LogInternet(currentLevel / 12);
    if (store->GetStar(currentLevel) == 0) store->IncreaseLevelFinished();
    ShowInterstitial();
    store->SetCurrentLevel(currentLevel);
  }
  if (gameMode == GameMode::Event) return;
  ActiveWingameMode();
  Controller* app = Controller::Instance;
  if (!app) return;
  SetActiveIfPresent(app->winGamePanel, true);
  app->ShowTopBar();
  // Without a win panel over it, the top bar's home button stands alone over the finished level.
  if (!app->winGamePanel)
    if (GameUI* hud = ui) hud->Deactive();
}

void GameController::ActiveWingameMode() {
  SetActiveIfPresent(wingameChallenge, false);
  SetActiveIfPresent(wingameNormal, false);
  SetActiveIfPresent(gameMode == GameMode::Challenge ? wingameChallenge : wingameNormal, true);
}

void GameController::CheckLoseGame() {
  if (GameState == GAMESTATE::Playing) GameOver();
}

void GameController::GameOver() {
  GameState = GAMESTATE::EndGame;
  canClickPause = false;
  ShowInterstitial();
  isInGame = false;
  Controller* app = Controller::Instance;
  if (!app) return;
  if (app->winGamePanel && app->winGamePanel->activeInHierarchy()) return;
  SetActiveIfPresent(app->gameOverPanel, true);
}

void GameController::ResetGame() {
  StopCoroutine("SpawnObject");
  currentStarCollected = 0;
  currentCupSuccess = 0;
  numberGlassBreak = 0;
  isClicked = false;
  isInGame = false;
  canDrop = false;
  isButtonDown = false;
  currentBall = 0;
  timeNextBall = timeCheck = engine::Time::time();
  timeTut = engine::Time::time() + timeDelayTut;
  if (Controller* app = Controller::Instance) app->HideBackgroundAnimation();
}

void GameController::StopCorou() { StopAllCoroutines(); }

// ---- leaving and moving on ----

void GameController::ClearLevel() {
  isInGame = false;
  timeNextBall = timeCheck = engine::Time::time();
  currentBall = 0;
  CleanPool();
  if (Controller* app = Controller::Instance) app->ShowTopBar();
  if (LevelMap* map = levelMap) map->HideLevel();
}

void GameController::CleanPool() {
  for (engine::GameObject* pool : {ballPool.get(), beerCupPool.get()}) {
    if (!pool) continue;
    for (engine::Transform* child : pool->transform()->children()) child->gameObject()->SetActive(false);
  }
}

void GameController::PrePareNextLevel(const LevelData& levelData) {
  isInGame = false;
  timeNextBall = timeCheck = engine::Time::time();
  currentBall = 0;
  currentLevel = levelData.level;
  GameModeNew list = GameModeNew::Normal;
  int index = levelData.level - 1;
  LevelGenerator* generator = levelHolder;
  if (gameMode == GameMode::Challenge) {
    const auto& counts = generator ? generator->totalLevelChallengeMode : LevelGenerator::kDefaultChallengeLevels;
    switch (challengeMode) {
      case ChallengeMode::HardestPuzzle:
        list = GameModeNew::Endless;
        index = 0;
        break;
      case ChallengeMode::ShotTheBottle:
        if (currentLevel >= counts[1]) return MaxLevel();
        list = GameModeNew::BottleGlass;
        break;
      case ChallengeMode::TimeLimit:
        if (currentLevel >= counts[0]) return MaxLevel();
        list = GameModeNew::TimeLimit;
        break;
    }
  }
  if (!generator) return;
  generator->CreateLevel(this, list, index);
  if (LevelMap* map = levelMap) {
    numberOfBall = map->numberOfBall;
    numberOfGlass = map->numberOfGlass;
  }
  if (Controller* app = Controller::Instance) app->ActiveGame(levelData);
  canPress = true;
  isClicked = false;
  timeTut = engine::Time::time() + timeDelayTut;
}

void GameController::MaxLevel() {
  if (Controller* app = Controller::Instance) app->ShowTopBar();
}

const char* GameController::NextChallengeLevelKey(ChallengeMode mode) {
  switch (mode) {
    case ChallengeMode::HardestPuzzle: return PrefKeys::kCurrentLevelHardestPuzzle;
    case ChallengeMode::ShotTheBottle: return PrefKeys::kCurrentLevelShotTheBottle;
    case ChallengeMode::TimeLimit: break;
  }
  return PrefKeys::kCurrentLevelTimeLimit;
}

void GameController::Retry() {
  isInGame = false;
  timeNextBall = timeCheck = engine::Time::time();
  totalCoin = PrefInfo::GetCoin();
  StartCoroutine(RetryRoutine());
}

engine::Routine GameController::RetryRoutine() {
  isInGame = false;
  co_await engine::WaitRealtime(0.3);
  PrepareGame(selectedLevelData);
}

void GameController::PrepareGame(const LevelData& levelData) {
  if (Controller* app = Controller::Instance) app->PrepareGame(levelData);
}

void GameController::OnBack() {
  if (!canBack) return;
  isInGame = false;
  if (GameUI* hud = ui) hud->Deactive();
  selectedLevelData = LevelData(0);
}

void GameController::OnFinished(LevelMap*, int, bool) {}

// ---- tutorial hand ----

void GameController::Update() { UpdateTutorialHand(); }

void GameController::UpdateTutorialHand() {
  engine::GameObject* hand = finger;
  if (!hand) return;
  if (!isInGame) {
    hand->SetActive(false);
    return;
  }
  if (TavBallController* input = TavBallController::Instance; input && input->isClickScreen)
    timeTut = engine::Time::time() + timeDelayTut;
  const bool due = engine::Time::time() > timeTut;
  if (due && currentBallObj) hand->transform()->SetPosition(currentBallObj->transform()->position());
  hand->SetActive(due);
}

}  // namespace game
