/*
 * Turns a ball's strike into a short flinch on a second animation track. The collision callback
 * filters out weak or untimely hits, and a coroutine plays the motion, holding `flinching_` until
 * it completes so that flinches don't overlap.
 */
#include "game/character/stick_hit_reaction.h"

#include <glm/geometric.hpp>

#include "engine/core/component_registry.h"
#include "engine/physics/collision2d.h"
#include "game/media/sound_manager.h"
#include "game/round/game_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(StickHitReaction);

void StickHitReaction::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("skeleton", skeleton);
  v.Field("hitAnim", hitAnim);
  v.Field("minSpeed", minSpeed);
}

void StickHitReaction::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (flinching_ || !skeleton || !collision.gameObject()->CompareTag("Ball")) return;
  const GameController* round = GameController::Instance;
  if (round && round->GameState != GAMESTATE::Playing) return;
  // A ball at exactly `minSpeed` is ignored.
  if (glm::length(collision.relativeVelocity()) <= minSpeed) return;
  StartCoroutine(Flinch());
}

// A flinch cut short by the stickman going away leaves nothing half done.
void StickHitReaction::OnDisable() { flinching_ = false; }

engine::Routine StickHitReaction::Flinch() {
  engine::Ref<engine::SkeletonAnimation> player = skeleton;
  // Leaving before the flag is set keeps a missing animation from blocking later hits.
  if (!player->SetAnimation(kFlinchTrack, hitAnim, false)) co_return;
  flinching_ = true;
  if (SoundManager* sounds = SoundManager::Instance) sounds->StickHurt();
  co_await player->WaitForComplete(kFlinchTrack);
  flinching_ = false;
  // The player may have gone during the wait, so it is tested again.
  if (player) player->ClearTrack(kFlinchTrack);
}

}  // namespace game
