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

namespace game {

class Controller : public engine::Behaviour {
  PARABOLA_COMPONENT(Controller, engine::Behaviour)
 public:
  static inline engine::WorldRef<Controller> Instance;
  // Level count of each level list, by GameModeNew (the entries past the fourth are unused).
  static constexpr std::array<int, 9> totalLevelList{180, 20, 27, 1, 32, 32, 32, 32, 32};
  static constexpr float LEVEL_WAIT_TIME = 0.2f;
  static constexpr int TOTAL_MODE = 3;
  // How long interstitials wait after a rewarded advert.
  static constexpr float kRewardedAdvertQuietSeconds = 30;

  static int GetTotalLevel(int mode) { return totalLevelList[static_cast<size_t>(mode)]; }
  static int GetTotalLevel(GameModeNew mode) { return GetTotalLevel(static_cast<int>(mode)); }
  // Level numbers in analytics names: 7 → "007", 45 → "045", 120 → "120".
  static std::string convertLv(int level);

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;

  // Starts a level: counts it, reports it, and hands it to the round controller.
  void ActiveGame(const LevelData& levelData);
  void PrepareGame(const LevelData& levelData);
  // Restarts the level of the current round.
  void Retry();
  // Goes on after a won or skipped round: the next level, or at the end of a chapter whose
  // follower is not open, back to the menus.
  void NextLevel();
  // A rewarded advert was watched: no interstitial for a while.
  void SetRewardUser();

  // The top bar as shown on menus and at the end of rounds.
  void ShowTopBar();
  // Every tenth level start (`starts` counts them) without a stickman, and not on a glass
  // level, shows one of the background animations on a random side.
  void MaybeShowBackgroundAnimationFor(int starts);
  // Hides the background animation of every tenth level start, if one is showing.
  void HideBackgroundAnimation();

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
