#pragma once
// The in-round HUD: level number and subtitle, the counter of the level's goal, the row of
// ball icons (dimmed as balls are used), the premium badge, and the skip button that skips
// the level after a rewarded advert.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/round/level_data.h"

namespace game {

class LevelMap;

class GameUI : public engine::Behaviour {
  PARABOLA_COMPONENT(GameUI, engine::Behaviour)
 public:
  static inline engine::WorldRef<GameUI> Instance;
  static constexpr int kBallIcons = 5;
  static constexpr int kModes = 6;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;

  void SetUp(const LevelData& data);
  // The goal counter reads "current/total"; the counters of cups, stars and glasses pulse.
  void ChangeTotalIndexText(int current, int total);
  void Show();
  void Active();
  void Deactive();
  // Counter of a kind of map, and ball icon `index`; null where the HUD has none.
  engine::Text* ModeCounter(MODE mode) const;
  engine::Image* BallIcon(int index) const;
  // Skip button: asks for a rewarded advert; the round's win sequence waits meanwhile.
  void SkipLevelIngame();
  void OnRewardedSkip();

  engine::Ref<engine::GameObject> listBallUI;
  std::vector<engine::Ref<engine::Image>> listImgBall = std::vector<engine::Ref<engine::Image>>(kBallIcons);
  LevelData levelData{0};
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> scoreEndlessText, scroreEndlessText;
  engine::Ref<engine::Image> premiumImg;
  engine::Ref<engine::Text> levelSub;
  engine::Ref<engine::Text> nameMode5Text;
  engine::Ref<engine::Image> showImgMode5;
  std::string bottleMode5, glassMode5;  // sprite names
  std::vector<engine::Ref<engine::Text>> listModeText = std::vector<engine::Ref<engine::Text>>(kModes);
  engine::Ref<engine::Text> currentModeText;

 private:
  void ShowGoalCounter(const LevelMap& map);
  // The score pill, on the endless climb only.
  void ShowEndlessScore(const LevelMap& map);
  void ShowShootingTitle(bool bottles);
  void ShowBallIcons(const LevelMap& map);
  void SetBallSlotsActive(int count);
  void ActivateBallSlot(int index);
  void ShowPremiumBadge();
  engine::GameObject* BallSlot(int index) const;
  static void ShowParentOf(engine::Text* counter, bool visible);
};

}  // namespace game
