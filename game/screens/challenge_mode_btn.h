#pragma once
// One button of the challenge menu: its challenge's progress ("4/27": levels passed of the
// total) and, when pressed, the next level of that challenge. The time-limit and bottle
// challenges open once the player has reached the unlock level; the hardest puzzle is always open.
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/screens/button_abstract.h"
#include "game/shared/modes.h"

namespace game {

class ChallengeModeBtn final : public ButtonAbstract {
  PARABOLA_COMPONENT(ChallengeModeBtn, ButtonAbstract)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;

  void Init(ButtonManager*) override {}
  void SetUp(Data* list) override;
  void Refresh() override {}
  void Clean() override {}
  void OnSelected() override;

  // The stored next level and the level count of this button's challenge.
  int StoredLevel() const;
  int TotalLevels() const;

  ChallengeMode mode = ChallengeMode::TimeLimit;
  int currentLevel = 1;
  engine::Ref<engine::Text> progressText;

 private:
  void StartChallenge(GameModeNew list, int index);
};

}  // namespace game
