#pragma once
// The home screen: the next level to play ("LEVEL 12"), two bars that count up to the stars and
// the levels won over the whole game, the home character, and the play control that starts the
// next normal level. It also tints the levels' water.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/round/level_data.h"

namespace game {

class HomeController final : public engine::Behaviour {
  PARABOLA_COMPONENT(HomeController, engine::Behaviour)
 public:
  static inline engine::WorldRef<HomeController> Instance;
  // The bars' full width and their height, in canvas pixels.
  static constexpr float kBarWidth = 236;
  static constexpr float kBarHeight = 49.5f;
  // How much the shown counts grow each frame.
  static constexpr int kStarStep = 9;
  static constexpr int kLevelStep = 3;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the next level to play; `currentLevel` is not used.
  void SetUp(int currentLevel);
  void Show() { Active(); }
  void Active();
  void Clean() {}
  // Deactivates the screen from a routine, so a caller inside the screen's own event returns first.
  void Hide();
  void Deactive();
  void HideTop();
  void displayTop();

  // The play control: the next normal level, after unlocking its chapter if it is merely locked.
  void OnClickPlayNowBtn();
  // The next level, without the chapter check (after a premium chapter was opened).
  void ActiveLevel();
  void OnClickShopBtn();
  void OnClickSettingButton();
  // The back key on the home screen: the quit prompt.
  void OnBack();
  // The challenge control: the challenge menu.
  void OnClickChallengeMenu();
  // Opens the store page of the game (a setting).
  void OpenStore();
  // Tints the levels' water with authored colour x.
  void SetWaterColor(int x);
  void ShowProgress();

  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::GameObject> topPanel, midPanel;
  int levelMax = 1;
  LevelData levelData1{0};
  std::string liquidMaterial = "Water";
  std::vector<engine::Color> waterColors;
  engine::Ref<engine::SkeletonAnimation> skeleton;
  std::vector<std::string> animName{"home-tunghung2", "home-tunghung4"};
  engine::Ref<engine::Image> starProgress, levelProgress;
  engine::Ref<engine::Text> starProgressText, levelProgressText;
  int totalLevel = 180;
  int totalStar = 0;
  int totalLevelPass = 0;

 private:
  engine::Routine HideRoutine();
  engine::Routine IncreaseProgress(int star, int level);
  // Shows `shown` of `total` on a bar and its counter text.
  static void ShowCount(engine::Image* bar, engine::Text* counter, std::string_view label, int shown, int total);
  static int NextLevelToPlay();
  static std::string StarLabel();
  static std::string LevelLabel();
  void ShowCountTexts(int stars, int levels);
  void ShowLevelText();
  // Creates level `level` of the normal list and starts it.
  void StartNormalLevel(int level);
};

}  // namespace game
