#pragma once
// The win screen: the stars of the round pop in one after another, coins are paid for stars
// better than the level's best (15 flat in a challenge round) and fly to the coin counter, a
// bonus button offers to multiply them for a rewarded advert, and the next and replay controls
// appear after a short delay.
#include <array>

#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/panel.h"

namespace game {

class WinGamePanel final : public Panel {
  PARABOLA_COMPONENT(WinGamePanel, Panel)
 public:
  static inline engine::WorldRef<WinGamePanel> Instance;
  static constexpr int kStars = 3;
  // Coins per star better than the level's best, and for any challenge win.
  static constexpr int kCoinsPerStar = 5;
  static constexpr int kChallengeCoins = 15;
  // When the next and replay controls appear: later when coins are flying.
  static constexpr float kButtonsDelayWithCoins = 1.7f;
  static constexpr float kButtonsDelayWithoutCoins = 1.0f;
  static constexpr float kBonusDelay = 1.3f;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;

  void Active() override;
  void Init() override;
  void Deactive() override;
  void Close() override;
  void ResetStarImg();
  void SetUp() override;
  void AddCoin();
  int CoinPlus() const;
  void ActiveAnim();
  void OnClickX2CoinButton();
  void OnX2Reward();
  // The star where the chain stops pays the coins out; the argument is not used.
  void DisplayCoin(int earn);
  void OnNextLevelButton();
  void OnClickReplayButton();

  engine::Ref<engine::GameObject> replayButton, nextLevelButton, nextLevelButton2;
  engine::Ref<engine::GameObject> x2CoinButton;
  engine::Ref<engine::GameObject> coinUI;
  engine::Ref<engine::GameObject> completedUI;
  std::array<engine::Ref<engine::GameObject>, kStars> listStarUI;
  std::array<engine::Ref<engine::Image>, kStars> listFadedStar;
  engine::Ref<engine::Text> levelText, levelText2;
  engine::Ref<engine::Text> modeText;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> coinTextTop;
  int extraCoin = 1;
  engine::Ref<engine::Text> XCoinText;
  int earnedCoin = 0;

 private:
  engine::Routine ShowButtonsRoutine(float delay);
  engine::Routine BonusRoutine();
  engine::Routine StarRoutine();
  void ShowNextAndReplay(bool shown);
};

}  // namespace game
