#pragma once
// The panel of a lost round: the level's number with replay and a skip for a rewarded advert;
// after a timed challenge replay alone; after the endless climb the score, the best score, one
// coin per point flying to the counter and a bonus that multiplies them for an advert.
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/ui/text.h"
#include "game/screens/panel.h"

namespace game {

class GameOverPanel final : public Panel {
  PARABOLA_COMPONENT(GameOverPanel, Panel)
 public:
  static inline engine::WorldRef<GameOverPanel> Instance;
  // The endless coin award starts flying this long after the panel opens.
  static constexpr float kEndlessCoinDelay = 0.1f;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;
  void OnDisable() override;

  void Active() override;
  void Init() override {}
  void SetUp() override {}
  void Close() override {}
  void OnClickReplayButton();
  void OnClickSkipButton();
  void OnRewardedSkip();
  void OnClickX2CoinButton();
  void OnX2Reward();

  engine::Ref<engine::GameObject> replayButton, skipButton;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::GameObject> endlessGroup;
  engine::Ref<engine::Text> bestScoreText, currentScoreText;
  int extraCoin = 1;
  engine::Ref<engine::Text> XCoinText;
  engine::Ref<engine::Text> coinTextTop;
  engine::Ref<engine::Text> earnCoinText;
  engine::Ref<engine::GameObject> x2CoinButton;

 private:
  void ShowEndlessResult();
};

}  // namespace game
