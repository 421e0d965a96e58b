#pragma once
// One level of the level menu: its number and the stars won on it when open, a lock when not,
// and the orange "current" look on the next level to play. The next level is open only while
// its chapter is; every level below it stays open whatever its chapter's state.
#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/button_abstract.h"

namespace game {

class LevelButton final : public ButtonAbstract {
  PARABOLA_COMPONENT(LevelButton, ButtonAbstract)
 public:
  static constexpr int kMaxStars = 3;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;

  void Init(ButtonManager* owner) override;
  void SetUp(Data* list) override { data = list; }
  // Draws level `level` for a player whose next level to play is `next`.
  void SetUp(Data* list, int level, int next);
  void Refresh() override {}
  void Clean() override {}
  // Starts the level when open; the current level of a closed chapter opens the premium prompt.
  void OnSelected() override;
  void Check();

  int level = 0;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Image> levelPanel;
  std::array<engine::Ref<engine::GameObject>, kMaxStars> stars;
  engine::Ref<engine::GameObject> starImg, lockImg, currentText;
  bool isUnlocked = false;
  bool isCurrentLevel = false;
  std::string lockImgSprite, normalImg, unFinishImg, currentImg;
  int current = -1;
  int totalStar = 0;
  bool isLocked = false;
  std::string previewSprite;
  engine::Color selectedColor = engine::Color::white();
  engine::Color finishedColor = engine::Color::white();
  engine::Color lockColor = engine::Color::white();
  bool isFinished = false, isSkipped = false, isFullyFinished = false, isSelected = false;
  std::string selectedImg;
  glm::vec3 scale{1, 1, 1};
  float angle = 0;

 private:
  // Whether `level` can be played by a player whose next level is `next`.
  static bool IsOpen(int level, int next);
  void ShowOpen(int bestStars);
  void ShowLocked();
  void MarkCurrent();
  void SetCurrentAnimation();
};

}  // namespace game
