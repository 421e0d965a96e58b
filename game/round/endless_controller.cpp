/*
 * Runs the endless climb from hit to hit. Start builds the side walls, places the first cup and
 * sets the score to 0; after that ActiveText scores a hit and OnShotSuccess raises the other cup,
 * the catcher and the camera. Every score change goes through SetCurrentScore, which also updates
 * the round controller, the obstacle variety and the ball previews. The two cup references swap
 * roles, with currentBeerCup telling which one is in play.
 */
#include "game/round/endless_controller.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/platform/random.h"
#include "game/round/camera_follow.h"
#include "game/round/game_controller.h"
#include "game/round/round_host.h"
#include "game/round/screen_collider_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(EndlessController);

namespace {
constexpr int kPraiseTexts = 4;
constexpr float kCupZ = 1;
// Ball slot 3 is kept back for the revival: three misses use slots 0 to 2.
constexpr size_t kReviveSlot = 3;

void SetActiveIfPresent(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void EndlessController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("left", left);
  v.Field("right", right);
  v.Field("wall", wall);
  v.Field("leftValue", leftValue);
  v.Field("rightValue", rightValue);
  v.Field("bottomValue", bottomValue);
  v.Field("checkCollider", checkCollider);
  v.Field("textList", textList);
  v.Field("textPerfect", textPerfect);
  v.Field("parentText", parentText);
  v.Field("deltaPos", deltaPos);
  v.Field("currentScore", currentScore);
  v.Field("currentCombo", currentCombo);
  v.Field("scoreText", scoreText);
  v.Field("totalRandom", totalRandom);
  v.Field("ballList", ballList);
  v.Field("flag10", flag10);
  v.Field("flag20", flag20);
  v.Field("flag30", flag30);
  v.Field("flag40", flag40);
  v.Field("flag50", flag50);
  v.Field("flag60", flag60);
  v.Field("beerCup1", beerCup1);
  v.Field("beerCup2", beerCup2);
  v.Field("currentBeerCup", currentBeerCup);
  v.Field("nextY", nextY);
  v.Field("delta", delta);
}

void EndlessController::Start() {
  // Has to come first, since the cup's range below needs rightValue.
  BuildWalls();
  if (engine::GameObject* first = beerCup1) {
    PlaceCup(*first, engine::Random::Range(1.0f, rightValue - kSideMargin), first->transform()->position().y);
    currentBeerCup = first;
    first->SetActive(true);
  }
  SetCurrentScore(0);
  // The action holds a Ref, not a bare this, so it does nothing if the controller is gone when the
  // revival is chosen.
  if (RoundHost* app = RoundHost::Instance) app->SetReviveAction([self = engine::Ref<EndlessController>(this)] {
    if (EndlessController* climb = self) climb->ActiveBallRevive();
  });
}

void EndlessController::BuildWalls() {
  engine::GameObject* catcher = checkCollider ? checkCollider->gameObject() : gameObject();
  left = engine::GameObject::Create("Left", catcher->transform());
  right = engine::GameObject::Create("Right", catcher->transform());
  ScreenColliderManager::BuildWalls(*left, *right, wall);
  leftValue = left->transform()->position().x;
  rightValue = right->transform()->position().x;
  // The side walls were created as children of the catcher, so they move with it, here and at each
  // later climb step.
  catcher->transform()->SetPosition({0, ScreenColliderManager::ScreenMin().y - kCatcherBelow, 0});
}

void EndlessController::PlaceCup(engine::GameObject& cup, float x, float y) { cup.transform()->SetPosition({x, y, kCupZ}); }

// ---- scoring ----

void EndlessController::ActiveText(float x, float y, float z) {
  const GameController* round = GameController::Instance;
  // A non-zero currentTriggerCup means the shot was not clean. With no round controller the shot
  // counts as clean.
  if (round && round->currentTriggerCup != 0) {
    currentCombo = 0;
  } else {
    ShowPraise();
    ++currentCombo;
  }
  // The combo has already been raised, so the first clean shot adds 2 and the second 3, while a
  // touched rim adds 1.
  SetCurrentScore(currentScore + currentCombo + 1);
  if (engine::GameObject* popup = parentText) {
    popup->transform()->SetPosition(glm::vec3(x, y, z) + deltaPos);
    popup->SetActive(true);
  }
  if (engine::WorldText* text = scoreText) {
    text->text = "+" + std::to_string(currentCombo + 1);
    text->gameObject()->SetActive(true);
  }
}

void EndlessController::ShowPraise() {
  for (engine::GameObject* text : textList) SetActiveIfPresent(text, false);
  // Only the first kPraiseTexts entries can be drawn, or fewer if the list is shorter; with an
  // empty list the result is not used.
  const int shown = engine::Random::Range(0, std::min(kPraiseTexts, static_cast<int>(textList.size())));
  if (!textList.empty()) SetActiveIfPresent(textList[static_cast<size_t>(shown)], true);
  SetActiveIfPresent(textPerfect, true);
}

// The first threshold above the score gives the count: for 9 that is 12 at index 2, so 3 variants.
// No threshold lies above 40 to 59, hence the fallback to previous.
int EndlessController::TotalRandomFor(int score, int previous) {
  if (score >= kAllVariantsFrom) return kMostVariants;
  for (size_t i = 0; i < scoreActiveObject.size(); ++i)
    if (scoreActiveObject[i] > score) return static_cast<int>(i) + 1;
  return previous;
}

void EndlessController::SetCurrentScore(int value) {
  // Stored before ReduceDots runs, because that method reads the member and not the argument.
  currentScore = value;
  if (GameController* round = GameController::Instance) {
    round->currentScoreEndless = value;
    if (GameUI* hud = round->ui; hud && hud->scoreEndlessText) hud->scoreEndlessText->text = std::to_string(value);
  }
  totalRandom = TotalRandomFor(value, totalRandom);
  ReduceDots();
}

// One threshold per score change, the lowest not yet applied, once the score is past it.
void EndlessController::ReduceDots() {
  const std::array<bool*, 6> applied{&flag10, &flag20, &flag30, &flag40, &flag50, &flag60};
  for (size_t i = 0; i < applied.size(); ++i) {
    if (*applied[i]) continue;
    // Reaching a threshold is not enough: a score of 10 changes nothing and 11 takes the first
    // dot. Stopping here also keeps the flags set in ascending order.
    if (currentScore <= kDotReductionScores[i]) return;
    *applied[i] = true;
    for (Ball* ball : ballList)
      if (ball && ball->numberOfDots > 0) --ball->numberOfDots;
    // Ends after one reduction, so a jump from 9 to 23 applies only the 10 step and leaves 20 for
    // the next score change.
    return;
  }
}

// ---- the next cup ----

void EndlessController::OnShotSuccess() {
  delta = engine::Random::Range(kLeastStep, kMostStep);
  engine::GameObject* next = nullptr;
  // Cup 1 belongs to the right half and cup 2 to the left, so the next cup is always on the other
  // side from the one just hit.
  if (currentBeerCup.get() == beerCup1.get()) {
    next = beerCup2;
    // Measured from the cup just hit: at height 2 with a delta of 4 the next one stands at 6.
    nextY = beerCup1 ? beerCup1->transform()->position().y + delta : delta;
    if (next) PlaceCup(*next, engine::Random::Range(leftValue + kSideMargin, -1.0f), nextY);
  } else {
    next = beerCup1;
    nextY = beerCup2 ? beerCup2->transform()->position().y + delta : delta;
    if (next) PlaceCup(*next, engine::Random::Range(1.0f, rightValue - kSideMargin), nextY);
  }
  currentBeerCup = next;
  SetActiveIfPresent(next, true);
  if (checkCollider) {
    engine::Transform* catcher = checkCollider->transform();
    // Rising by the same delta keeps the catcher at a constant distance below the cup in play.
    catcher->SetPosition(catcher->position() + glm::vec3(0, delta, 0));
  }
  // No height is passed on here; the camera goes to whatever aim it was last given.
  if (CameraFollow* camera = CameraFollow::Instance) camera->MoveCamera();
}

void EndlessController::ActiveBallRevive() {
  GameController* round = GameController::Instance;
  LevelMap* map = round ? round->levelMap.get() : nullptr;
  // Reviving needs at least four balls in the map's list; with fewer, or without a map, nothing
  // happens.
  if (!map || map->listBall.size() <= kReviveSlot) return;
  engine::GameObject* ball = map->listBall[kReviveSlot];
  if (!ball) return;
  ball->transform()->SetPosition(round->currentBallPos);
  round->currentBallObj = ball;
  // Activated last, when the ball is already in place and registered as the current one.
  ball->SetActive(true);
}

}  // namespace game
