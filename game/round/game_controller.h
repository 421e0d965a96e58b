#pragma once
// Runs one round: the supply of balls, the counters that targets report into, the win and
// loss decisions, the star award and the hand-over to the win and game-over screens.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/ui/image.h"
#include "game/round/game_ui.h"
#include "game/round/i_on_level_finished.h"
#include "game/round/level_data.h"
#include "game/round/level_generator.h"
#include "game/round/level_map.h"
#include "game/round/spawn_position.h"
#include "game/round/tut_controller.h"

namespace game {

class GameController : public engine::Behaviour, public IOnLevelFinished {
  PARABOLA_COMPONENT(GameController, engine::Behaviour)
 public:
  static inline engine::WorldRef<GameController> Instance;
  // A used ball's HUD icon keeps this much of its opacity (of 255).
  static constexpr int kUsedBallAlpha = 35;
  // The icon a revive gives back.
  static constexpr int kRevivedBallIcon = 2;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  engine::Routine MakeRoutine(std::string_view name) override;
  void Awake() override;
  void Update() override;

  // Counters whose setters run the round's checks.
  int CurrentCupSuccess() const { return currentCupSuccess; }
  void SetCurrentCupSuccess(int value);
  int CurrentStarCollected() const { return currentStarCollected; }
  void SetCurrentStarCollected(int value);
  int NumberGlassBreak() const { return numberGlassBreak; }
  void SetNumberGlassBreak(int value);

  void SetUp(const LevelData& levelData);
  void Clean();
  void Show();
  void Active();
  void Deactive();
  void ActiveNextBall();
  void CheckNoBall();
  void SaveTransformCurrentBall(float x, float y, float z);
  bool CheckWin() const { return numberOfGlass == 0; }
  // The level map's rule; MODE1 while no map is loaded.
  MODE MapRule() const;
  void CheckWinGame();
  void WinGame();
  void CheckLoseGame();
  void GameOver();
  int GetStar();
  void DisplayWinGame();
  void UpdateBallUI();
  void UpDateBallContinue();
  void ResetGame();
  void StopCorou();
  void ClearLevel();
  void CleanPool();
  void PrePareNextLevel(const LevelData& levelData);
  void Retry();
  void PrepareGame(const LevelData& levelData);
  void OnBack();
  // For a control: the level page of the player's chapter.
  void ToLevelMenu();
  void OnFinished(LevelMap* levelMap, int totalStar, bool isSkipped) override;
  void MaxLevel();
  void ActiveWingameMode();

  // Level set-up helpers: the equipped skins and the camera's follow target.
  void CopySelectedSkins();
  void FollowWithCamera(engine::GameObject* target);
  void ResetCamera();

  // The star rule: two or more balls left give 3, one gives 2, none gives 1.
  static int StarsForRemainingBalls(int remaining);
  // The countdown bar's colour for the share of time left `fill`: color4 under a quarter, color3
  // under a half, color2 under three quarters; from three quarters up it keeps `current`.
  engine::Color TimeBarColor(float fill, const engine::Color& current) const;
  // A spawned target that goes away frees its spawn point for the spawner.
  void FreeSpawnPoint(int spawnIndex);

  GameMode gameMode = GameMode::Normal;
  ChallengeMode challengeMode = ChallengeMode::TimeLimit;
  int currentLevel = 0;
  int currentSkin = 0, currentSkinCup = 0;
  int totalCoin = 0;
  int currentBall = 0;
  engine::Ref<LevelGenerator> levelHolder;
  LevelData selectedLevelData{0};
  bool isInGame = false;
  bool canBack = false;
  engine::Ref<GameUI> ui;
  engine::Ref<LevelMap> levelMap;
  int numberOfBall = 0;
  int numberOfGlass = 0;
  engine::Ref<engine::GameObject> currentBallObj;
  bool isClicked = false;
  GAMESTATE GameState = GAMESTATE::None;
  engine::Ref<engine::GameObject> boundary;
  int currentScoreEndless = 0;
  int currentCupSuccess = 0;
  int currentTriggerCup = 0;
  int currentStarCollected = 0;
  engine::Ref<engine::GameObject> timeBar, ballPool, beerCupPool;
  int numberGlassBreak = 0;
  bool isWon = false;
  bool canClickPause = true;
  bool canPress = false;
  float timeDelayTut = 5;
  float timeTut = 0;
  glm::vec3 currentBallPos{0};
  engine::Ref<engine::GameObject> finger;
  int star = 1;
  bool isWaiting = false;
  engine::Ref<engine::GameObject> wingameNormal, wingameChallenge;
  int remainBall = 0;
  engine::Ref<TutController> tutController;

  // Timed maps (MODE4, MODE5): the countdown bar and the targets that keep appearing.
  engine::Ref<engine::Image> fillTime;
  engine::Color color1 = engine::Color::FromBytes(0x6F, 0xD0, 0x4A), color2 = engine::Color::FromBytes(0xF6, 0xD2, 0x3A),
                color3 = engine::Color::FromBytes(0xFF, 0x98, 0x38), color4 = engine::Color::FromBytes(0xE8, 0x4A, 0x4A);
  glm::vec2 ballPosition{0};
  engine::Ref<engine::GameObject> bottleGlassPrefab, glassPrefab;
  engine::Ref<engine::GameObject> checkPoint;
  std::vector<engine::Ref<SpawnPosition>> spawnPositions;
  std::vector<int> mixIndex;
  float totalTime = 0;

 private:
  void TimedSetUp();
  engine::Routine StartTimer();
  engine::Routine SpawnObject();
  // Places one target at a free spawn point picked in shuffled order; nothing when all are taken.
  void SpawnAtFreePoint();
  void PlaceTarget(const SpawnPosition& point, int spawnIndex);
  // Where spawned bottles and glasses live: child 0 of the level root's child 2.
  engine::GameObject* SpawnedTargetHolder() const;
  void TakeBallFromPool();
  engine::Routine NextBallRoutine();
  engine::Routine FinalCheckRoutine();
  engine::Routine DelayedWin();
  engine::Routine StarCheckRoutine();
  engine::Routine WinSequence();
  engine::Routine StickmanRoutine();
  engine::Routine ShowRoutine();
  engine::Routine RetryRoutine();
  void ShowTutorial();
  void UpdateTutorialHand();
  bool IsTimedMap() const;
  // What a normal win keeps: the level's state now, its stars when the win screen shows.
  void StoreNormalWin();
  void StoreShownWin();
  // What a win reports to the advertising and analytics service.
  void ReportPremiumChapterEnd() const;
  void ReportShownWin() const;
  // The HUD ball icon of ball `index`, if the HUD has one.
  engine::Image* BallIcon(int index) const;
  void ShowGoalProgress(int current, int total);
};

}  // namespace game
