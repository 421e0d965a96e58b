/*
 * Plays the particles and sounds of one firework at the moments its animation calls, by name,
 * through CallMethod.
 */
#include "game/screens/fire_work_end_game_controller.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(FireWorkEndGameController);

void FireWorkEndGameController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("par", par);
  v.Field("isSound", isSound);
}

// A name not listed here goes to the base class, whose answer is returned.
bool FireWorkEndGameController::CallMethod(std::string_view method) {
  if (method == "FlySound") FlySound();
  else if (method == "Active") Active();
  else if (method == "Yay") Yay();
  else if (method == "HideObject") HideObject();
  else return Base::CallMethod(method);
  return true;
}

void FireWorkEndGameController::FlySound() {
  if (SoundManager* sounds = SoundManager::Instance) sounds->FireWorkFly();
}

void FireWorkEndGameController::Active() {
  if (engine::ParticleSystem* particles = par) particles->Play();
  // Checked after the particles have started, so a piece without sound still bursts.
  if (!isSound) return;
  if (SoundManager* sounds = SoundManager::Instance) sounds->FireWorkActive();
}

void FireWorkEndGameController::Yay() {
  // Without this check every piece that reaches the cheer would start the same sound again.
  if (!isSound) return;
  if (SoundManager* sounds = SoundManager::Instance) sounds->EndChapter();
}

void FireWorkEndGameController::HideObject() { gameObject()->SetActive(false); }

}  // namespace game
