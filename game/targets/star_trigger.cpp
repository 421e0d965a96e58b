/*
 * Runs a star from its pulse, through a repeating idle spin, to its collection by the first ball.
 * Collection stops the repeat, plays the effects, raises the round's star count and switches off
 * the trigger box.
 */
#include "game/targets/star_trigger.h"

#include "engine/anim/animator.h"
#include "engine/core/component_registry.h"
#include "engine/physics/box_collider2d.h"
#include "game/media/sound_manager.h"
#include "game/round/game_controller.h"
#include "game/targets/cup_feedback.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(StarTrigger);

void StarTrigger::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("anim", anim);
  v.Field("particle", particle);
}

// InvokeRepeating names its target by string, so this literal must match the one in Start.
bool StarTrigger::CallMethod(std::string_view method) {
  if (method != "PlayIdleAnim") return Base::CallMethod(method);
  PlayIdleAnim();
  return true;
}

void StarTrigger::Start() {
  anim = GetComponent<engine::Animator>();
  Play("star_active_ani");
  InvokeRepeating("PlayIdleAnim", kFirstIdle, kIdleEvery);
}

void StarTrigger::Play(const char* state) {
  if (engine::Animator* animator = anim) animator->Play(state);
}

void StarTrigger::PlayIdleAnim() { Play("star_idle_ani"); }

void StarTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject()->CompareTag("Ball")) return;
  if (SoundManager* sounds = SoundManager::Instance) sounds->CollectStar();
  // Cancelled before the collect animation starts, since a later idle call would replace it.
  CancelInvoke();
  Play("star_ani");
  cup_feedback::Play(particle);
  if (GameController* round = GameController::Instance) round->SetCurrentStarCollected(round->CurrentStarCollected() + 1);
  // Only the collider goes; the object stays so that the animation and burst can play out.
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
}

}  // namespace game
