/*
 * Runs a cup of the endless climb, from its growth with a random obstacle to its exit after a ball
 * drops in. OnEnable clears the last obstacle, picks a new one and starts ActiveOnStart; a ball
 * then counts at once, with no settling wait, because the cup stays kinematic and does not tip
 * over. Unlike CupTrigger, it keeps the ball in play and reports the shot to endlessController,
 * which also sets how varied the obstacles are. A missing host is read as variety 0 and gets no
 * reports.
 */
#include "game/targets/cup_trigger2.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/round/ball.h"
#include "game/round/game_controller.h"
#include "game/targets/cup_feedback.h"
#include "game/targets/cup_motion.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(CupTrigger2);

namespace {
// The obstacle variants a cup picks from once the climb is at its most varied.
constexpr int kObstacleVariants = 6;
}  // namespace

void CupTrigger2::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("rb", rb);
  v.Field("polygonCollider", polygonCollider);
  v.Field("startScale", startScale);
  v.Field("successParticle", successParticle);
  v.Field("startParticles", startParticles);
  v.Field("parent", parent);
  v.Field("sprite", sprite);
  v.Field("endlessController", endlessController);
  v.Field("right", right);
  v.Field("objList", objList);
}

// ---- each appearance ----

void CupTrigger2::OnEnable() {
  for (engine::GameObject* obstacle : objList)
    if (obstacle) obstacle->SetActive(false);
  PickObstacle();
  StartCoroutine(ActiveOnStart());
}

void CupTrigger2::OnDisable() {
  // The loop that Slide starts has no end of its own, so it must be stopped when the cup goes.
  if (parent) engine::Tween::KillAll(parent.get());
}

void CupTrigger2::PickObstacle() {
  const EndlessCupHost* host = endlessController;
  const int variety = host ? host->TotalRandom() : 0;
  // Below kMostVaried the pick is limited by `variety`; from there on the cup may slide instead of
  // showing an obstacle.
  if (variety < kMostVaried) {
    ShowObstacle(engine::Random::Range(0, variety));
    return;
  }
  if (engine::Random::value() < kSlideChance)
    Slide();
  else
    ShowObstacle(engine::Random::Range(0, kObstacleVariants));
}

void CupTrigger2::ShowObstacle(int index) {
  // A pick beyond the list is logged and leaves the cup bare; an empty entry in the list does so
  // silently.
  if (index < 0 || index >= static_cast<int>(objList.size())) {
    engine::LogWarning("endless cup '" + transform()->Path() + "' has no obstacle " + std::to_string(index) +
                       " (it lists " + std::to_string(objList.size()) + ")");
    return;
  }
  if (engine::GameObject* obstacle = objList[static_cast<size_t>(index)]) obstacle->SetActive(true);
}

void CupTrigger2::Slide() {
  if (!parent) return;
  engine::Transform* cup = parent->transform();
  glm::vec3 to = cup->position();
  // A cup marked `right` sets off to the left; the yoyo brings it back to where it started, over
  // and over.
  to.x += right ? -kSlideDistance : kSlideDistance;
  engine::Tween::Move(cup, to, kSlideSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Routine CupTrigger2::ActiveOnStart() {
  if (!parent) co_return;
  if (CompareTag("TrueCup") && sprite) cup_motion::WearSelectedSkin({sprite});
  // No Release follows in this class, so the cup hangs where it was placed and only tweens such as
  // Slide's move it.
  cup_motion::Freeze(rb);
  cup_motion::SetEnabled(polygonCollider, false);  // no shape while the cup has no size
  engine::Transform* cup = parent->transform();
  cup->SetLocalScale(glm::vec3(0));
  co_await engine::Wait(0.2);
  engine::Tween::Scale(cup, glm::vec3(startScale), 0.2f);
  // The last exit faded the picture to clear, so it has to come back to white.
  if (sprite) engine::Tween::Color(sprite.get(), engine::Color::white(), 0.2f);
  co_await engine::Wait(0.2);
  cup_motion::SetEnabled(polygonCollider, true);
  cup_feedback::Play(startParticles);
}

// ---- a ball drops in ----

void CupTrigger2::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* ball = other.gameObject();
  if (!ball->CompareTag("Ball") || !CompareTag("TrueCup")) return;
  SetBallInCup(ball);
  cup_feedback::Play(successParticle);
  StartCoroutine(PlaySound());
  StartCoroutine(DelayForHideCup());
  if (EndlessCupHost* host = endlessController) host->OnShotSuccess();
}

void CupTrigger2::SetBallInCup(engine::GameObject* ball) {
  const glm::vec3 here = transform()->position();
  ball->transform()->SetPosition(here);
  if (Ball* thrown = ball->GetComponent<Ball>()) thrown->ResetBall();
  if (EndlessCupHost* host = endlessController) host->ActiveText(here.x, here.y, here.z);
  ball->SetActive(true);
}

engine::Routine CupTrigger2::PlaySound() { return cup_feedback::DropInSounds(CompareTag("TrueCup")); }

engine::Routine CupTrigger2::DelayForHideCup() {
  // The success is counted before the check of `parent`, so a cup without one still scores.
  if (GameController* round = GameController::Instance) round->SetCurrentCupSuccess(round->CurrentCupSuccess() + 1);
  cup_motion::SetEnabled(polygonCollider, false);
  if (rb) rb->SetIsKinematic(true);
  if (!parent) co_return;
  std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
  if (sprite) sprites.push_back(sprite);
  co_await cup_motion::PopAndVanish(parent->transform(), sprites, 1.0);
  parent->SetActive(false);
  // Cleared once the cup has gone, so rim touches counted up to now do not carry over.
  if (GameController* round = GameController::Instance) round->currentTriggerCup = 0;
}

}  // namespace game
