#pragma once
// The challenge menu: the time-limit, bottle and hardest-puzzle buttons. Each button shows its
// progress and starts its challenge itself; the manager hands the first two their level lists.
#include "engine/core/ref.h"
#include "game/round/data_loader.h"
#include "game/screens/button_manager.h"

namespace game {

class ModeButtonManager final : public ButtonManager {
  PARABOLA_COMPONENT(ModeButtonManager, ButtonManager)
 public:
  static constexpr int kChallengeButtons = 3;

  void Visit(engine::FieldVisitor& v) override;

  void Init() override;
  // Fresh level lists from the catalogue: the time-limit list to the first button, the bottle
  // list to the second.
  void SetUp();
  void SetUp(Data* list) override;
  void SetUp(Data* list, int difficulty);
  void Show(bool toMenu);
  void OnSelected(ButtonAbstract*) override {}
  void Clean() override {}
  void Refresh() override {}

  engine::Ref<ButtonAbstract> centeredButton;
  int currentStage = 0;

 private:
  DataLoader::Lists lists_;  // the lists the buttons were given, kept while they show them
};

}  // namespace game
