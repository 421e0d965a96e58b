/*
 * Decides whether a contact breaks an intact glass or only makes it clink. Both handlers stop when
 * IntactGlass returns null, so they do nothing more to a glass that is no longer intact.
 */
#include "game/targets/body_controller.h"

#include "engine/core/component_registry.h"
#include "engine/physics/collision2d.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(BodyController);

namespace {
bool IsHardSurface(const engine::GameObject& other) {
  return other.CompareTag("Block") || other.CompareTag("Ground") || other.CompareTag("Spike");
}

void Clink() {
  if (SoundManager* sounds = SoundManager::Instance) sounds->ObjVGlass();
}
}  // namespace

void BodyController::BreakByStick(GlassController& glass, const engine::Collision2D& collision) {
  // A blow of exactly 1 does not break; a stick that stays in contact is tested again through
  // OnCollisionStay2D.
  if (BlowEnergy(collision) <= kStickBreakEnergy) return;
  Clink();
  glass.BreakFromPart();
  glass.WinIfLast();
}

void BodyController::OnCollisionEnter2D(engine::Collision2D& collision) {
  GlassController* glass = IntactGlass();
  if (!glass) return;
  glass->HideTut();
  const engine::GameObject& other = *collision.gameObject();
  // Hard surfaces skip the energy test and make no Clink here.
  if (IsHardSurface(other)) {
    glass->BreakFromPart();
    glass->WinIfLast();
  } else if (other.CompareTag("Stick")) {
    BreakByStick(*glass, collision);
  } else if (OwnEnergy() > kClinkEnergy) {
    Clink();
  }
}

void BodyController::OnCollisionStay2D(engine::Collision2D& collision) {
  GlassController* glass = IntactGlass();
  if (glass && collision.gameObject()->CompareTag("Stick")) BreakByStick(*glass, collision);
}

}  // namespace game
