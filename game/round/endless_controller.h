#pragma once
// The endless climb: two cups take turns above each other on alternating halves of the screen.
// Each hit scores (more for clean shots in a row), moves the miss catcher and the camera up and
// places the other cup higher; as the score grows the cups pick from more obstacle variants and
// the balls' previews get shorter.
#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_material2d.h"
#include "engine/render/world_text.h"
#include "game/round/ball.h"
#include "game/targets/endless_cup_host.h"

namespace game {

class EndlessController : public engine::Behaviour, public EndlessCupHost {
  PARABOLA_COMPONENT(EndlessController, engine::Behaviour)
 public:
  // Scores below which the cups pick from 1, 2, ... 7 obstacle variants.
  static constexpr std::array<int, 7> scoreActiveObject{5, 9, 12, 20, 25, 30, 40};
  static constexpr int kMostVariants = 7;
  static constexpr int kAllVariantsFrom = 60;
  // Each score passed here once takes one dot off every ball's preview.
  static constexpr std::array<int, 6> kDotReductionScores{10, 20, 30, 40, 50, 60};
  // How far from the screen's sides the cups stand, and how far the miss catcher sits below.
  static constexpr float kSideMargin = 1.8f;
  static constexpr float kCatcherBelow = 6;
  static constexpr float kFirstStep = 3, kLeastStep = 3, kMostStep = 5;

  void Visit(engine::FieldVisitor& v) override;
  void Start() override;

  int TotalRandom() const override { return totalRandom; }
  void ActiveText(float x, float y, float z) override;
  void OnShotSuccess() override;
  // The continue panel's revival: ball slot 3 comes back where the last ball was thrown from.
  void ActiveBallRevive();

  int CurrentScore() const { return currentScore; }
  void SetCurrentScore(int value);
  // The obstacle variety for `score`; from 40 to 59 it stays at `previous`.
  static int TotalRandomFor(int score, int previous);

  engine::Ref<engine::GameObject> left, right;
  engine::PhysicsMaterial2D wall;
  float leftValue = 0, rightValue = 0, bottomValue = 0;
  engine::Ref<engine::BoxCollider2D> checkCollider;
  std::vector<engine::Ref<engine::GameObject>> textList;
  engine::Ref<engine::GameObject> textPerfect;
  engine::Ref<engine::GameObject> parentText;
  glm::vec3 deltaPos{0, 1.2f, 0};
  int currentScore = 0;
  int currentCombo = 0;
  engine::Ref<engine::WorldText> scoreText;
  int totalRandom = 0;
  std::vector<engine::Ref<Ball>> ballList;
  bool flag10 = false, flag20 = false, flag30 = false, flag40 = false, flag50 = false, flag60 = false;
  engine::Ref<engine::GameObject> beerCup1, beerCup2;
  engine::Ref<engine::GameObject> currentBeerCup;
  float nextY = 0;
  float delta = kFirstStep;

 private:
  void BuildWalls();
  void ReduceDots();
  void ShowPraise();
  void PlaceCup(engine::GameObject& cup, float x, float y);
};

}  // namespace game
