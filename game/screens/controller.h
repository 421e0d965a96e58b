#pragma once
// The application-level singleton: opens the home screen at start-up, starts each level by
// handing it to the round controller, restarts it, moves the player on after a won round, goes
// back home, answers the back key on the screen it believes is showing, unlocks premium chapters
// whose wait has passed, and holds the static level counts and the screens the round hands
// over to.
#include <array>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/ui/text.h"
#include "game/round/game_controller.h"
#include "game/round/game_ui.h"
#include "game/round/level_data.h"
#include "game/round/level_map.h"
#include "game/round/round_host.h"
#include "game/screens/ads_off_line_controller.h"
#include "game/screens/continue_panel.h"
#include "game/screens/exit.h"
#include "game/screens/game_over_panel.h"
#include "game/screens/get3_star_controller.h"
#include "game/screens/home_controller.h"
#include "game/screens/level_button_manager.h"
#include "game/screens/menu_controller.h"
#include "game/screens/message_panel.h"
#include "game/screens/noti_buy_chapter.h"
#include "game/screens/noti_coming_soon.h"
#include "game/screens/noti_next_chapter.h"
#include "game/screens/pause_panel.h"
#include "game/screens/rate_panel.h"
#include "game/screens/setting_panel.h"
#include "game/screens/win_game_panel.h"
#include "game/shared/level_counts.h"
#include "game/shared/panel_interface.h"
#include "game/shared/premium_chapter_prompt.h"
#include "game/shop/shop_panel.h"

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
  void Update() override;
  void OnApplicationFocus(bool focus) override;

  // Start-up: the level that opens the challenges, and its notice.
  void LoadRule();
  // Unlocks the premium chapters whose free-unlock wait, counted from when their prompt was
  // first shown, has passed.
  void LoadChapter();

  // Starts a level: counts it, reports it, and hands it to the round controller.
  void ActiveGame(const LevelData& levelData) override;
  void PrepareGame(const LevelData& levelData) override;
  // Restarts the level of the current round.
  void Retry();
  // Goes on after a won or skipped round: the next level, or at the end of a chapter whose
  // follower is not open, back to the menus.
  void NextLevel() override;
  void SetRewardUser() override;
  // Whether the rating prompt is due at `value`: the first element of `array` equal to it whose
  // "Rate_In_" flag is still 0 gets the flag set, and the answer is true.
  static bool IsExistInArray(int value, const std::vector<int>& array);
  // Stars earned over the twelve levels of a chapter.
  static int GetStarInChaper(int chapter);

  // Back to the home screen from wherever the player is.
  void OnClickButtonHome();
  void PrepareHome(bool toHome);
  // Leaves a round for the menu it was started from (home for a round started there).
  void GameToLevel();
  // From the level menu back to the chapter list.
  void LevelToChap();
  // Pauses the round, while the round allows it.
  void OnClickPauseButton();
  void OnClickComingSoonBtn();
  // The top bar's "+": the shop, on its coins tab.
  void OnClickPlusCoin();
  // Opens the premium prompt for chapter `chapter` from `place` ("home", "menu"); out of game.
  void OpenPremiumPrompt(int chapter, const std::string& place);
  // The chapter menu; from the pause panel it keeps the round's kind of play and closes the round.
  void OnClickChapterBtn();
  // The home screen's challenge control: the chapter menu's place shows the challenge menu.
  void OnClickChallengeMenu();
  // Opens the chapter menu in the current mode; `toMenu` goes on to the level menu.
  void PrepareMenu(bool toMenu) override;
  // Hides the no-connection or the not-enough-levels notice.
  void OnClickHidePanel();

  bool IsWinScreenOpen() const override;
  bool IsGameOverScreenOpen() const override;
  // The win panel with the top bar over it; the game-over panel.
  void OpenWinScreen() override;
  void OpenGameOverScreen() override;
  void OpenContinuePanel() override;
  void SetReviveAction(std::function<void()> revive) override;
  bool OfferThirdStar(int star) override;
  // The three-star offer's watch control, and what its advert grants.
  void OnClick3Star();
  void On3StarRewarded();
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
  engine::Ref<HomeController> homeController;
  engine::Ref<MenuController> menuController;
  engine::Ref<LevelButtonManager> menuLevelController;
  engine::Ref<GameController> gameController;
  engine::Ref<GameOverPanel> gameOverPanel;
  engine::Ref<WinGamePanel> winGamePanel;
  engine::Ref<PausePanel> pausePanel;
  engine::Ref<GameUI> gameUI;
  engine::Ref<engine::GameObject> topUI;
  engine::Ref<engine::Text> coinText;
  // The prompts that follow a won round: rating, the next chapter, the end of the game.
  engine::Ref<RatePanel> ratePanel;
  engine::Ref<NotiNextChapter> notiNextChapter;
  engine::Ref<NotiComingSoon> notiComingSoon;
  engine::Ref<PremiumChapterPrompt> notiBuyChapter;
  engine::Ref<MessagePanel> messagePanel;
  engine::Ref<AdsOffLineController> adsOffLine;
  // The full screens over the home screen, and the quit prompt.
  engine::Ref<ShopPanel> shopPanel;
  engine::Ref<SettingPanel> settingPanel;
  engine::Ref<Exit> exitPanel;
  // When the scene was loaded, in unscaled seconds: the quit prompt tells the minutes played.
  float sceneLoadedAt = 0;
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
  engine::Ref<engine::GameObject> wifiPanel, notEnoughLevelPanel;
  engine::Ref<engine::Text> notEnoughLevelText;
  engine::Ref<Get3StarController> get3StarPanel;
  engine::Ref<ContinuePanel> continuePanel;
  screen current = screen::shop;
  screen prev = screen::home;
  // The back key is taken only after `timeBack` (game time), at least `delayBack` after the last.
  float timeBack = 0;
  float delayBack = 0.3f;
  // The back key works; panels that must be answered lock it while open.
  bool canBack = true;

 private:
  engine::Routine DoWaitActiveGame(LevelData levelData);
  engine::Routine DelayHomeMenu();
  engine::Routine DelayChapterMenu();
  // Back to the level menu of the chapter a round was started from; false without one.
  bool ReturnToLevelMenu();
  engine::Routine EnableNextChapter();
  engine::Routine EnablePremiumChapter();
  // Hides the shop, the settings and the quit prompt: the home screen shows under them.
  void HideFullScreens();
  // The back key's action on the screen the controller believes is showing.
  void OnBackKey();
  void ActOnCurrentScreen();
  // Hides the notices the back key closes first; false when none was showing.
  bool HideNotices();
  // The rating prompt opens instead of the next level when it is due at `level`.
  bool OpensRatingPrompt(int level);
  int PickBackgroundAnimation() const;
  void LogPremiumChapterOpen(int level);
  // At the end of a chapter: whether the round goes on to the next chapter's first level.
  bool ContinuesIntoNextChapter(int finishedChapter);
  // Opens a prompt; without one in the scene the player goes home, where the play control
  // carries on from the last level won.
  void OpenPromptOrGoHome(PanelInterface* prompt);
};

}  // namespace game
