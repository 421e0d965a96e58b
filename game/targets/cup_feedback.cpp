/*
 * Starts effects and the two timed sounds of a ball dropping in; a missing effect or SoundManager
 * is passed over silently.
 */
#include "game/targets/cup_feedback.h"

#include "engine/routine/awaitables.h"
#include "game/media/sound_manager.h"

namespace game::cup_feedback {

void Play(engine::ParticleSystem* effect) {
  if (effect) effect->Play();
}

engine::Routine DropInSounds(bool countingCup) {
  if (SoundManager* sounds = SoundManager::Instance) sounds->WaterDrop();
  co_await engine::Wait(0.1);
  if (!countingCup) co_return;
  // Looked up again, since the manager may have gone during the wait.
  if (SoundManager* sounds = SoundManager::Instance) sounds->FlyText();
}

}  // namespace game::cup_feedback
