/*
 * Drives a round from level load to result screen. PrePareNextLevel builds the map and copies its
 * ball count, SetUp resets the counters and starts the countdown and spawner on timed maps, and
 * the counter setters feed CheckWinGame, which looks up the map's row in a rule table. Wins go
 * through WinGame and WinSequence, losses through GameOver. GameState links these paths: once it
 * leaves Playing, late win checks, loss checks and ball requests do nothing. Delays run as
 * coroutines, so code after a wait reads the map and state again instead of relying on earlier
 * values.
 */
#include "game/round/game_controller.h"

#include <array>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/prefs/player_prefs.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_info.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/round/camera_follow.h"
#include "game/round/level_generator.h"
#include "game/round/level_map.h"
#include "game/round/mix_array.h"
#include "game/round/pools_manager.h"
#include "game/round/round_host.h"
#include "game/round/tav_ball_controller.h"
#include "game/services/ads_service.h"
#include "game/targets/cup_trigger.h"
#include "game/targets/glass_controller.h"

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

// What each level rule asks of the round. The goal is a counter of the round reaching a count
// of the level map; rules without one end elsewhere (glasses win through the glass parts).
// Reaching the goal stops the countdown (which only timed maps run) and wins, on timed maps
// after the win delay.
struct ModeRule {
  enum class Progress { None, OnWinCheck, OnStarCollected };  // when the HUD counter moves
  // What the check 4 s after the last ball loses on: a goal not reached, or any ball thrown.
  enum class FinalCheck { None, GoalShort, BallsUsed };

  // Pointers to members let one constant table serve every controller and map. Set counter and
  // goal together or leave both null: CheckWinGame tests counter alone before reading both, and a
  // rule with FinalCheck::GoalShort reads both without a test.
  int GameController::*counter;
  int LevelMap::*goal;
  Progress progress;
  bool delayedWin;
  FinalCheck finalCheck;
  int tutorialHand;             // of the tutorial panel; -1: no tutorial
  const char* tutorialShownKey;  // remembers a tutorial shown once; null: shown every time
};

using Rule = ModeRule;
// By MODE value.
constexpr std::array<ModeRule, 6> kModeRules{{
    // MODE1: cups
    {&GameController::currentCupSuccess, &LevelMap::numberOfCup, Rule::Progress::OnWinCheck, false,
     Rule::FinalCheck::GoalShort, 0, nullptr},
    // MODE2: stars
    {&GameController::currentStarCollected, &LevelMap::numberOfStar, Rule::Progress::OnStarCollected, false,
     Rule::FinalCheck::GoalShort, 1, PrefKeys::kTut2},
    // MODE3: glasses
    {nullptr, nullptr, Rule::Progress::None, false, Rule::FinalCheck::BallsUsed, 2, PrefKeys::kTut3},
    // MODE4: timed cups
    {&GameController::currentCupSuccess, &LevelMap::Challenge_TotalTargetBall, Rule::Progress::OnWinCheck, true,
     Rule::FinalCheck::None, -1, nullptr},
    // MODE5: timed bottles or glasses
    {&GameController::numberGlassBreak, &LevelMap::Challenge_TotalTargetBottle, Rule::Progress::OnWinCheck, true,
     Rule::FinalCheck::None, -1, nullptr},
    // MODE6: follow the ball
    {nullptr, nullptr, Rule::Progress::None, false, Rule::FinalCheck::None, -1, nullptr},
}};

// The index is not range-checked, so the rows must stay in the order of the MODE values, and a new
// mode needs a row of its own before a map uses it.
const ModeRule& RuleOf(const LevelMap& map) { return kModeRules[static_cast<size_t>(map.gamemode)]; }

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
  v.Field("canBack", canBack);
  v.Field("ui", ui);
  v.Field("levelMap", levelMap);
  v.Field("numberOfBall", numberOfBall);
  v.Field("numberOfGlass", numberOfGlass);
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
  v.Field("numberGlassBreak", numberGlassBreak);
  v.Field("isWon", isWon);
  v.Field("canClickPause", canClickPause);
  v.Field("canPress", canPress);
  v.Field("timeDelayTut", timeDelayTut);
  v.Field("timeTut", timeTut);
  v.Field("currentBallPos", currentBallPos);
  v.Field("finger", finger);
  v.Field("star", star);
  v.Field("isWaiting", isWaiting);
  v.Field("wingameNormal", wingameNormal);
  v.Field("wingameChallenge", wingameChallenge);
  v.Field("remainBall", remainBall);
  v.Field("tutController", tutController);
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
  v.Field("totalTime", totalTime);
}

// The countdown and the spawner are started by name so that StopCoroutine can end either one
// alone. The strings here must match those passed to StartCoroutine and StopCoroutine.
engine::Routine GameController::MakeRoutine(std::string_view name) {
  if (name == "StartTimer") return StartTimer();
  if (name == "SpawnObject") return SpawnObject();
  return Base::MakeRoutine(name);
}

// Returns true once a name is matched and its method has run; other names are left to the base
// class.
bool GameController::CallMethod(std::string_view method) {
  if (method == "Retry") Retry();
  else if (method == "OnBack") OnBack();
  else if (method == "DisplayWinGame") DisplayWinGame();
  else if (method == "ToLevelMenu") ToLevelMenu();
  else return Base::CallMethod(method);
  return true;
}

// The object switches itself off after registering, so Show or Active has to turn it on before a
// round can run.
void GameController::Awake() {
  Instance = this;
  gameObject()->SetActive(false);
}

// ---- counters ----

void GameController::SetCurrentCupSuccess(int value) {
  // The value is stored first because CheckWinGame reads the field. SetUp and ResetGame write the
  // counters directly, so zeroing them runs no win check.
  currentCupSuccess = value;
  CheckWinGame();
}

void GameController::SetCurrentStarCollected(int value) {
  currentStarCollected = value;
  // The win check comes later, from the routine, unlike the cup and glass setters, which check at
  // once.
  StartCoroutine(StarCheckRoutine());
}

void GameController::SetNumberGlassBreak(int value) {
  numberGlassBreak = value;
  CheckWinGame();
}

engine::Routine GameController::StarCheckRoutine() {
  if (const LevelMap* map = levelMap; map && RuleOf(*map).progress == Rule::Progress::OnStarCollected)
    ShowGoalProgress(this->*RuleOf(*map).counter, map->*RuleOf(*map).goal);
  co_await engine::Wait(1.02);
  CheckWinGame();
}

// ---- round set-up ----

MODE GameController::MapRule() const { return levelMap ? levelMap->gamemode : MODE::MODE1; }

// Without a map MapRule gives MODE1, so this is false. A true result therefore guarantees a loaded
// map, which TimedSetUp relies on.
bool GameController::IsTimedMap() const { return MapRule() == MODE::MODE4 || MapRule() == MODE::MODE5; }

void GameController::SetUp(const LevelData& levelData) {
  currentCupSuccess = 0;
  numberGlassBreak = 0;
  currentStarCollected = 0;
  if (TavBallController* input = TavBallController::Instance) input->ResetAim();
  canClickPause = true;
  // Kept for Retry, which prepares the same level again from this copy.
  selectedLevelData = levelData;
  isWon = false;
  currentBall = 0;
  if (LevelGenerator* generator = levelHolder) generator->SetUp(this, levelData);
  if (GameUI* hud = ui) hud->SetUp(levelData);
  isInGame = true;
  if (TavBallController* input = TavBallController::Instance) input->isDrag = false;
  ShowTutorial();
  // Other maps hide the bar, which a timed level played before may have left visible.
  if (IsTimedMap())
    TimedSetUp();
  else
    SetActiveIfPresent(timeBar, false);
  if (SoundManager* sounds = SoundManager::Instance) SoundManager::SetLevelUnlessMuted(sounds->sound, 0.5f);
}

void GameController::ShowTutorial() {
  LevelMap* map = levelMap;
  if (!map || !map->isTut) return;
  if (AdsService* ads = AdsService::Instance()) ads->LogScreen("Normal_Mode");
  const ModeRule& rule = RuleOf(*map);
  TutController* tutorial = tutController;
  if (rule.tutorialHand < 0 || !tutorial) return;
  // A rule with a key shows its hand once. On a MODE2 map the key first reads 0, so hand 1 is
  // shown and 1 is stored; the next visit stops here. MODE1 has no key and shows its hand each
  // time.
  if (rule.tutorialShownKey && engine::PlayerPrefs::GetInt(rule.tutorialShownKey, 0) == 1) return;
  tutorial->ShowHand(rule.tutorialHand);
  if (rule.tutorialShownKey) engine::PlayerPrefs::SetInt(rule.tutorialShownKey, 1);
}

void GameController::Clean() {
  if (LevelGenerator* generator = levelHolder) generator->Clean();
}

void GameController::Show() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  // A parent may still be inactive after this object is switched on, hence the second test before
  // starting a coroutine.
  if (gameObject()->activeInHierarchy()) StartCoroutine(ShowRoutine());
}

// OnBack is ignored for the first 0.1 s after showing, so a press carried over from the previous
// screen does not leave at once.
engine::Routine GameController::ShowRoutine() {
  canBack = false;
  co_await engine::Wait(0.1);
  canBack = true;
}

void GameController::Active() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void GameController::Deactive() {
  gameObject()->SetActive(false);
}

void GameController::CopySelectedSkins() {
  // Without a store the skins already held are kept.
  const PrefInfo1* store = PrefInfo1::Instance;
  if (!store) return;
  currentSkin = store->GetCurrentSkin();
  currentSkinCup = store->GetCurrentSkinCup();
}

void GameController::FollowWithCamera(engine::GameObject* target) {
  // A null target clears the camera's follow target.
  if (CameraFollow* camera = CameraFollow::Instance) camera->currentTarget = target ? target->transform() : nullptr;
}

void GameController::ResetCamera() {
  if (CameraFollow* camera = CameraFollow::Instance) camera->ResetCamera();
}

// ---- timed maps ----

void GameController::TimedSetUp() {
  // The order matters: old balls and targets are cleared, then the spawn points and ball position
  // are read, then the first ball is taken, and the two routines start last because they depend on
  // all of it. The map is not tested for null since SetUp calls this after IsTimedMap.
  LevelMap* map = levelMap;
  const bool cups = map->gamemode == MODE::MODE4;
  if (AdsService* ads = AdsService::Instance()) {
    ads->LogScreen(cups ? "TimeLimit_Mode" : "ShotGlass_Mode");
    ads->LogChallengeLevel(map->gamemode, currentLevel);
  }
  // Has to come before TakeBallFromPool, or it would switch off the ball just handed out.
  CleanPool();
  // Targets of an earlier attempt at this level would otherwise stand on the points again.
  if (engine::GameObject* holder = SpawnedTargetHolder())
    for (engine::Transform* target : holder->transform()->children()) engine::Destroy(target->gameObject());
  checkPoint = map->checkPoint;
  // Rebuilt in child order. A position in this list is the spawn index that targets carry and
  // later hand back to FreeSpawnPoint, so the list must not be reordered during a round.
  spawnPositions.clear();
  if (engine::GameObject* points = checkPoint)
    for (engine::Transform* point : points->transform()->children())
      spawnPositions.emplace_back(point->gameObject()->GetComponent<SpawnPosition>());
  SetActiveIfPresent(timeBar, true);
  totalTime = map->Challenge_totalTime;
  if (engine::GameObject* start = map->ballPosition) ballPosition = glm::vec2(start->transform()->position());
  TakeBallFromPool();
  // Set before the routines start, because the spawner ends as soon as it finds another state.
  GameState = GAMESTATE::Playing;
  StartCoroutine("StartTimer");
  StartCoroutine("SpawnObject");
}

void GameController::TakeBallFromPool() {
  PoolsManager* pools = PoolsManager::Instance;
  engine::GameObject* ball = pools ? pools->RetrieveBallFromPool(ballPosition.x, ballPosition.y) : nullptr;
  // With no ball available, the current ball and its saved position stay as they were.
  if (!ball) return;
  currentBallObj = ball;
  SaveTransformCurrentBall(ballPosition.x, ballPosition.y, 0);
}

engine::Color GameController::TimeBarColor(float fill, const engine::Color& current) const {
  // The tests run from the smallest share up and the first match wins: 0.2 gives color4, exactly
  // 0.25 gives color3, 0.6 gives color2. At 0.8 the colour passed in is returned, which keeps the
  // color1 that StartTimer sets at the start.
  if (fill < 0.25f) return color4;
  if (fill < 0.5f) return color3;
  if (fill < 0.75f) return color2;
  return current;
}

engine::Routine GameController::StartTimer() {
  if (engine::Image* fill = fillTime) fill->SetColor(color1);
  const float limit = levelMap ? levelMap->Challenge_totalTime : 0;
  float left = limit;
  // A limit of 0 skips the loop and ends the round at once, which also keeps the division by limit
  // from ever seeing zero.
  while (left > 0) {
    left -= engine::Time::deltaTime();
    // The bar closes half of the gap to the true share each frame, so it glides. With a limit of
    // 60, 30 s left and a fill of 0.6, it moves to 0.55. The colour follows this displayed fill,
    // while the loss depends on left.
    if (engine::Image* fill = fillTime) fill->fillAmount = glm::mix(fill->fillAmount, left / limit, 0.5f);
    co_await engine::EndOfFrame();
    if (engine::Image* fill = fillTime) fill->SetColor(TimeBarColor(fill->fillAmount, fill->color()));
  }
  // Nothing is tested here, so a win has to stop this routine by name before the clock runs out.
  GameOver();
}

engine::Routine GameController::SpawnObject() {
  mixIndex.resize(spawnPositions.size());
  // Starts from 0, 1, 2 and so on, one entry per spawn point, so that every shuffle is a
  // reordering of valid positions in spawnPositions.
  for (size_t i = 0; i < mixIndex.size(); ++i) mixIndex[i] = static_cast<int>(i);
  for (bool first = true;; first = false) {
    // The first target appears without delay; each later one follows a random wait between 1 and 3
    // s. ResetGame ends this loop by name.
    if (!first) {
      if (GameState != GAMESTATE::Playing) co_return;
      co_await engine::Wait(engine::Random::Range(1.0f, 3.0f));
    }
    // A level left without its round being reset takes its spawn points with it.
    if (!checkPoint) co_return;
    SpawnAtFreePoint();
  }
}

void GameController::SpawnAtFreePoint() {
  // Shuffling the indexes instead of the points keeps spawnPositions in place, so the spawn
  // indexes held by live targets stay valid.
  MixArray::Shuffle(std::span<int>(mixIndex));
  for (const int index : mixIndex) {
    SpawnPosition* point = spawnPositions[static_cast<size_t>(index)];
    if (!point) {
      engine::LogInfo("spawn point " + std::to_string(index) + " is Destroyed");
      continue;
    }
    // Here isCanSpawn set to true means the point is taken; FreeSpawnPoint sets it back to false.
    // With point 1 taken and a shuffled order of 1, 2, 0, point 1 is passed over, point 2 is
    // marked and filled, and the search ends.
    if (point->isCanSpawn) continue;
    point->isCanSpawn = true;
    PlaceTarget(*point, index);
    return;
  }
}

// Two different numbers are in play: point.Index picks the child of checkPoint that gives the
// position, while spawnIndex is the place in spawnPositions that the target must remember to free
// its point.
void GameController::PlaceTarget(const SpawnPosition& point, int spawnIndex) {
  const engine::GameObject* points = checkPoint;
  if (!points || point.Index >= points->transform()->childCount()) return;
  const glm::vec3 at = points->transform()->GetChild(point.Index)->position();
  if (levelMap->gamemode == MODE::MODE4) {
    PoolsManager* pools = PoolsManager::Instance;
    // Cups come from a pool, so CleanPool switches them off between attempts instead of destroying
    // them.
    engine::GameObject* cup = pools ? pools->RetrieveBeerCupFromPool(at.x, at.y) : nullptr;
    if (CupTrigger* trigger = cup ? cup->GetComponentInChildren<CupTrigger>() : nullptr)
      trigger->currentSpawnIndex = spawnIndex;
    return;
  }
  engine::GameObject* original = levelMap->useBottle ? bottleGlassPrefab.get() : glassPrefab.get();
  engine::GameObject* holder = SpawnedTargetHolder();
  if (!original || !holder) return;
  // Bottles and glasses are new copies placed under the holder, where TimedSetUp finds and
  // destroys them at the next attempt.
  engine::GameObject* target = gameObject()->world()->Instantiate(original, holder->transform());
  target->SetActive(true);
  target->transform()->SetPosition({at.x, at.y, 0});
  // glm takes w first, so this is the identity rotation: the target stands upright whatever the
  // prefab's own rotation is.
  target->transform()->SetRotation(glm::quat(1, 0, 0, 0));
  if (GlassController* glass = target->GetComponent<GlassController>()) glass->currentSpawnIndex = spawnIndex;
}

engine::GameObject* GameController::SpawnedTargetHolder() const {
  const LevelMap* map = levelMap;
  const engine::Transform* root = map ? map->transform() : nullptr;
  // Child 2 exists only when there are at least three children. A null result means TimedSetUp has
  // nothing to clear and PlaceTarget creates no bottle or glass.
  if (!root || root->childCount() <= 2) return nullptr;
  const engine::Transform* holders = root->GetChild(2);
  return holders->childCount() > 0 ? holders->GetChild(0)->gameObject() : nullptr;
}

void GameController::FreeSpawnPoint(int spawnIndex) {
  // The negative test comes before the cast to an unsigned type, where -1 would turn into a huge
  // number. An index outside the current list is ignored.
  if (spawnIndex < 0 || static_cast<size_t>(spawnIndex) >= spawnPositions.size()) return;
  if (SpawnPosition* point = spawnPositions[static_cast<size_t>(spawnIndex)]) point->isCanSpawn = false;
}

// ---- ball supply ----

void GameController::ActiveNextBall() {
  currentTriggerCup = 0;
  StartCoroutine(NextBallRoutine());
}

engine::Routine GameController::NextBallRoutine() {
  co_await engine::Wait(0.25);
  // This branch leaves currentBall and the HUD icons alone, as timed maps do not count balls.
  if (IsTimedMap()) {
    // Timed maps take a fresh ball from the pool for as long as the clock runs.
    if (GameState == GAMESTATE::Playing) TakeBallFromPool();
    co_return;
  }
  // currentBall is a zero-based index, and UpdateBallUI dims the icon at that index, so it must
  // run before the increment. With 3 balls, used = 0 dims icon 0 and brings in ball 1; used = 2
  // dims icon 2, leaves currentBall at 3 and brings in nothing.
  const int used = currentBall;
  UpdateBallUI();
  currentBall = used + 1;
  LevelMap* map = levelMap;
  // A level may claim more balls than its template has slots: the last slot ends the supply.
  if (!map || used >= map->numberOfBall - 1 || static_cast<size_t>(used + 1) >= map->listBall.size()) co_return;
  engine::GameObject* next = map->listBall[static_cast<size_t>(used + 1)];
  if (!next) co_return;
  currentBallObj = next;
  // On these maps the next ball starts from the last saved ball position instead of its own place
  // in the level, and the camera switches to it.
  if (map->gamemode == MODE::MODE6) {
    next->transform()->SetPosition(currentBallPos);
    FollowWithCamera(next);
  }
  // Read after the possible move above, so the saved position is the one the ball really starts
  // from.
  const glm::vec3 p = next->transform()->position();
  SaveTransformCurrentBall(p.x, p.y, p.z);
  next->SetActive(true);
}

void GameController::CheckNoBall() {
  // True while the last ball is the current one: with 3 balls, when currentBall is 2.
  // NextBallRoutine raises it to 3 after its 0.25 s wait, so a call after that no longer matches.
  if (levelMap && levelMap->numberOfBall == currentBall + 1) StartCoroutine(FinalCheckRoutine());
}

engine::Routine GameController::FinalCheckRoutine() {
  co_await engine::Wait(4);
  LevelMap* map = levelMap;
  // The wait gives the last ball time to score. If the round was won or lost meanwhile, the state
  // has changed and nothing more happens.
  if (GameState != GAMESTATE::Playing || !map) co_return;
  const ModeRule& rule = RuleOf(*map);
  switch (rule.finalCheck) {
    case Rule::FinalCheck::GoalShort:
      // With a goal of 3 and a counter of 2 the round is lost; at 3 it is left alone, since the
      // win is decided in CheckWinGame.
      if (this->*rule.counter < map->*rule.goal) GameOver();
      break;
    case Rule::FinalCheck::BallsUsed:
      // With 3 balls this loses at currentBall 2 or more, whether or not NextBallRoutine has
      // already counted the last throw.
      if (currentBall >= numberOfBall - 1) GameOver();
      break;
    case Rule::FinalCheck::None:
      break;
  }
}

void GameController::SaveTransformCurrentBall(float x, float y, float z) {
  currentBallPos = {x, y, z};
  // The camera receives the height of each new ball together with the saved position.
  if (CameraFollow* camera = CameraFollow::Instance) camera->ChangeCurrentY(y);
}

engine::Image* GameController::BallIcon(int index) const {
  const GameUI* hud = ui;
  return hud ? hud->BallIcon(index) : nullptr;
}

void GameController::UpdateBallUI() {
  // The colour stays white and just the opacity drops, so UpDateBallContinue can restore an icon
  // by setting plain white.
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
  const LevelMap* map = levelMap;
  if (GameState != GAMESTATE::Playing || !map) return;
  const ModeRule& rule = RuleOf(*map);
  // MODE3 and MODE6 have no counter, so reports on those maps end here.
  if (!rule.counter) return;
  const int reached = this->*rule.counter, goal = map->*rule.goal;
  if (rule.progress == Rule::Progress::OnWinCheck) ShowGoalProgress(reached, goal);
  // With a goal of 3, a count of 2 merely updates the HUD and 3 goes on to the win. The win path
  // sets EndGame, so later reports return at the top.
  if (reached != goal) return;
  // Stopped before the delayed win, or the clock could run out during that extra second and call
  // GameOver.
  StopCoroutine("StartTimer");
  if (rule.delayedWin)
    StartCoroutine(DelayedWin());
  else
    WinGame();
}

engine::Routine GameController::DelayedWin() {
  // Set before the wait so that no loss check, second win or new ball gets in during the delay.
  // WinGame does not test GameState, so it still goes through afterwards.
  GameState = GAMESTATE::EndGame;
  co_await engine::Wait(1);
  WinGame();
}

int GameController::StarsForRemainingBalls(int remaining) {
  return remaining >= 2 ? 3 : remaining == 1 ? 2 : 1;
}

int GameController::GetStar() {
  // Also stores the result in remainBall. Call it before ResetGame, which sets currentBall to 0
  // and would make every ball look unused.
  remainBall = numberOfBall - currentBall;
  return StarsForRemainingBalls(remainBall);
}

void GameController::WinGame() {
  GameState = GAMESTATE::EndGame;
  canClickPause = false;
  // A round already lost is never turned into a win.
  if (const RoundHost* app = RoundHost::Instance; app && app->IsGameOverScreenOpen()) return;
  const bool challenge = gameMode == GameMode::Challenge;
  if (challenge) {
    // A win can reach this method without passing through CheckWinGame, so the countdown is
    // stopped here too.
    StopCoroutine("StartTimer");
  } else {
    StoreNormalWin();
    // Must precede ResetGame. With 4 balls and currentBall at 3, one is left and the award is 2
    // stars; after the reset the same sum would give 4 left and 3 stars.
    remainBall = numberOfBall - currentBall;
    star = StarsForRemainingBalls(remainBall);
  }
  ResetGame();
  StartCoroutine(WinSequence());
  if (!challenge) ReportPremiumChapterEnd();
  PrefInfo::SetTotalUnlockedLevel(currentLevel, gameMode);
}

void GameController::StoreNormalWin() {
  if (PrefInfo1* store = PrefInfo1::Instance) store->SaveStateLevel(currentLevel, PrefInfo1::kLevelWon);
}

void GameController::ReportPremiumChapterEnd() const {
  // Chapters hold 12 levels, so a multiple of 12 ends one. Level 36 gives chapter 3, reported when
  // GetChapterPremiumStart returns 3 or less.
  if (currentLevel % 12 == 0 && currentLevel / 12 >= PrefInfo::GetChapterPremiumStart())
    LogEvent("premium_chap_" + PrefKeys::ThreeDigits(currentLevel / 12) + "_end");
}

engine::Routine GameController::WinSequence() {
  if (gameMode == GameMode::Challenge) {
    DisplayWinGame();
    co_return;
  }
  if (levelMap && levelMap->stickMan) {
    StartCoroutine(StickmanRoutine());
    // Counted by hand instead of with one Wait so that isWaiting can hold it: if it is set after
    // 1.2 s, the remaining 0.8 s run once it clears.
    for (float waited = 0; waited < 2;) {
      co_await engine::NextFrame();
      if (!isWaiting) waited += engine::Time::deltaTime();
    }
  }
  co_await engine::Wait(0.5);
  RoundHost* app = RoundHost::Instance;
  if (app) app->HideBackgroundAnimation();
  // One or two stars: the offer of a third comes first and opens the win screen as it closes.
  if (star > 2 || !app || !app->OfferThirdStar(star)) DisplayWinGame();
}

engine::Routine GameController::StickmanRoutine() {
  co_await engine::Wait(MapRule() == MODE::MODE3 ? 0.4 : 0.0);
  if (SoundManager* sounds = SoundManager::Instance) sounds->StopSFX();
  // Tested again because the level may have gone during the wait. stickAnim takes precedence;
  // stickAnim2 plays when the first is absent.
  if (!levelMap) co_return;
  if (StickAnimController* stickman = levelMap->stickAnim)
    stickman->Active();
  else if (StickAnimController2* scene = levelMap->stickAnim2)
    scene->Active();
}

void GameController::DisplayWinGame() {
  // Reporting comes before storing because it compares the level with the stored current level,
  // which StoreShownWin then overwrites. Event wins are reported and stored but open no win screen
  // from here.
  ReportShownWin();
  StoreShownWin();
  if (gameMode == GameMode::Event) return;
  ActiveWingameMode();
  if (RoundHost* app = RoundHost::Instance) app->OpenWinScreen();
}

void GameController::ReportShownWin() const {
  const PrefInfo1* store = PrefInfo1::Instance;
  // Finishing a chapter for the first time reports whether the player was online.
  if (gameMode != GameMode::Challenge && store && currentLevel % 12 == 0 && currentLevel >= store->GetCurrentLevel())
    if (AdsService* ads = AdsService::Instance()) ads->LogInternet(currentLevel / 12);
  ShowInterstitial();
}

void GameController::StoreShownWin() {
  // Challenge progress keeps the next level to play: finishing 7 stores 8. Stars and the
  // finished-level count are left untouched.
  if (gameMode == GameMode::Challenge) return PrefInfo::SetChallengeLevel(challengeMode, currentLevel + 1);
  PrefInfo1* store = PrefInfo1::Instance;
  if (!store) return;
  // The win screen saves the stars: none saved yet means the level is finished for the first time.
  if (store->GetStar(currentLevel) == 0) store->IncreaseLevelFinished();
  store->SetCurrentLevel(currentLevel);
}

void GameController::ActiveWingameMode() {
  // Both panels go off first, so the one from an earlier win in another mode does not stay
  // visible.
  SetActiveIfPresent(wingameChallenge, false);
  SetActiveIfPresent(wingameNormal, false);
  SetActiveIfPresent(gameMode == GameMode::Challenge ? wingameChallenge : wingameNormal, true);
}

void GameController::CheckLoseGame() {
  // The guarded way to lose, for callers that cannot know whether the round is still running;
  // GameOver itself does not test the state.
  if (GameState == GAMESTATE::Playing) GameOver();
}

void GameController::GameOver() {
  GameState = GAMESTATE::EndGame;
  canClickPause = false;
  ShowInterstitial();
  isInGame = false;
  RoundHost* app = RoundHost::Instance;
  // The counterpart of the test in WinGame: whichever result screen is open first keeps the other
  // from opening.
  if (app && !app->IsWinScreenOpen()) app->OpenGameOverScreen();
}

void GameController::ResetGame() {
  // Ends the spawner but not the countdown, which the win paths stop themselves.
  StopCoroutine("SpawnObject");
  currentStarCollected = 0;
  currentCupSuccess = 0;
  numberGlassBreak = 0;
  isClicked = false;
  isInGame = false;
  currentBall = 0;
  timeTut = engine::Time::time() + timeDelayTut;
  if (RoundHost* app = RoundHost::Instance) app->HideBackgroundAnimation();
}

// Ends every pending routine of this component, including delayed wins, final checks and a retry
// in progress.
void GameController::StopCorou() { StopAllCoroutines(); }

// ---- leaving and moving on ----

void GameController::ClearLevel() {
  isInGame = false;
  currentBall = 0;
  CleanPool();
  if (RoundHost* app = RoundHost::Instance) app->ShowTopBar();
  if (LevelMap* map = levelMap) map->HideLevel();
}

void GameController::CleanPool() {
  for (engine::GameObject* pool : {ballPool.get(), beerCupPool.get()}) {
    if (!pool) continue;
    // Pooled objects are switched off, not destroyed, so the pools can hand them out again.
    for (engine::Transform* child : pool->transform()->children()) child->gameObject()->SetActive(false);
  }
}

void GameController::PrePareNextLevel(const LevelData& levelData) {
  isInGame = false;
  currentBall = 0;
  currentLevel = levelData.level;
  GameModeNew list = GameModeNew::Normal;
  // Levels are numbered from 1 and the generator's lists from 0, so level 5 asks for index 4.
  // HardestPuzzle replaces this with index 0 whatever the level.
  int index = levelData.level - 1;
  LevelGenerator* generator = levelHolder;
  if (gameMode == GameMode::Challenge) {
    // counts[0] belongs to TimeLimit and counts[1] to ShotTheBottle. Reaching the limit returns
    // through MaxLevel before a map is created, though currentLevel has already changed.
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
  // Read after CreateLevel so the counts come from the new map. The star award and the MODE3 loss
  // check use these copies, so they have to be refreshed with each level.
  if (LevelMap* map = levelMap) {
    numberOfBall = map->numberOfBall;
    numberOfGlass = map->numberOfGlass;
  }
  if (RoundHost* app = RoundHost::Instance) app->ActiveGame(levelData);
  canPress = true;
  isClicked = false;
  timeTut = engine::Time::time() + timeDelayTut;
}

void GameController::MaxLevel() {
  if (RoundHost* app = RoundHost::Instance) app->ShowTopBar();
}

void GameController::Retry() {
  isInGame = false;
  totalCoin = PrefInfo::GetCoin();
  StartCoroutine(RetryRoutine());
}

engine::Routine GameController::RetryRoutine() {
  isInGame = false;
  // Waits in real time instead of game time, so a retry also works while the game clock is
  // stopped.
  co_await engine::WaitRealtime(0.3);
  PrepareGame(selectedLevelData);
}

void GameController::PrepareGame(const LevelData& levelData) {
  if (RoundHost* app = RoundHost::Instance) app->PrepareGame(levelData);
}

void GameController::ToLevelMenu() {
  if (RoundHost* app = RoundHost::Instance) app->PrepareMenu(true);
}

void GameController::OnBack() {
  if (!canBack) return;
  isInGame = false;
  if (GameUI* hud = ui) hud->Deactive();
  // Forgets the level kept for Retry; SetUp stores the next one.
  selectedLevelData = LevelData(0);
}

// Empty because the round settles its result through WinGame and GameOver; the interface still
// requires the method.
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
  // Each frame with the screen pressed pushes the hand back. With a delay of 5, a press ending at
  // 20 s keeps it hidden until just after 25 s.
  if (TavBallController* input = TavBallController::Instance; input && input->isClickScreen)
    timeTut = engine::Time::time() + timeDelayTut;
  const bool due = engine::Time::time() > timeTut;
  // Placed before it is switched on and again every frame while shown, so it stays on the current
  // ball. With no ball it keeps its last position.
  if (due && currentBallObj) hand->transform()->SetPosition(currentBallObj->transform()->position());
  hand->SetActive(due);
}

}  // namespace game
