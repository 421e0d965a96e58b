#pragma once
// The application-level singleton: starts each level by handing it to the round controller,
// restarts it, and holds the static level counts and the screens the round hands over to.
#include <array>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "game/round/game_controller.h"
#include "game/round/game_ui.h"
#include "game/round/level_data.h"
#include "game/round/level_map.h"
#include "game/round/round_host.h"
#include "game/shared/level_counts.h"

namespace game {

class Controller : public RoundHost {
  PARABOLA_COMPONENT(Controller, RoundHost)
 public:
  static inline engine::WorldRef<Controller> Instance;
  static constexpr const std::array<int, 9>& totalLevelList = level_counts::kTotalLevelList;
  static constexpr float LEVEL_WAIT_TIME = LevelMap::kStartFreezeSeconds;
  static constexpr int TOTAL_MODE = level_counts::kListCount;
  // How long interstitials wait after a rewarded advert.
  static constexpr float kRewardedAdvertQuietSeconds = 30;

  static int GetTotalLevel(int mode) { return level_counts::Of(mode); }
  static int GetTotalLevel(GameModeNew mode) { return level_counts::Of(mode); }
  // Level numbers in analytics names: 7 → "007", 45 → "045", 120 → "120".
  static std::string convertLv(int level);

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;

  // Starts a level: counts it, reports it, and hands it to the round controller.
  void ActiveGame(const LevelData& levelData) override;
  void PrepareGame(const LevelData& levelData) override;
  // Restarts the level of the current round.
  void Retry();
  // Goes on after a won or skipped round: the next level, or at the end of a chapter whose
  // follower is not open, back to the menus.
  void NextLevel() override;
  void SetRewardUser() override;

  bool IsWinScreenOpen() const override;
  bool IsGameOverScreenOpen() const override;
  // The win panel with the top bar over it; the game-over panel.
  void OpenWinScreen() override;
  void OpenGameOverScreen() override;
  void ShowTopBar() override;
  void SetCurrentScreen(screen value) override { current = value; }
  void SetCanBack(bool value) override { canBack = value; }
  bool IsTest() const override { return isTest; }
  int CurrentChapter() const override { return currentChapter; }
  // Every tenth level start (`starts` counts them) without a stickman, and not on a glass
  // level, shows one of the background animations on a random side.
  void MaybeShowBackgroundAnimationFor(int starts);
  // Hides the background animation of every tenth level start, if one is showing.
  void HideBackgroundAnimation() override;

  GameMode mode = GameMode::Normal;
  int totalChallengeMode = 3;
  int chapterTotal = 15;
  engine::Ref<GameController> gameController;
  engine::Ref<engine::GameObject> gameOverPanel, winGamePanel, pausePanel;
  engine::Ref<GameUI> gameUI;
  engine::Ref<engine::GameObject> topUI;
  bool isTest = false;
  int countGame = 0;
  int countDisplayPet = 0;
  std::string placePremium;
  engine::Ref<engine::GameObject> waitingPanel;
  bool activeCoinEffect = false;
  int currentChapter = 0;
  int currentAnim = -1;
  bool haveAnimBg = false;
  std::vector<engine::Ref<engine::SkeletonAnimation>> listSke;  // the background animations
  int unlockChallengeMode = 30;
  screen current = screen::shop;
  screen prev = screen::home;
  // The back key works; panels that must be answered lock it while open.
  bool canBack = true;

 private:
  engine::Routine DoWaitActiveGame(LevelData levelData);
  int PickBackgroundAnimation() const;
  void LogPremiumChapterOpen(int level);
  // At the end of a chapter: whether the round goes on to the next chapter's first level.
  bool ContinuesIntoNextChapter(int finishedChapter);
};

}  // namespace game
