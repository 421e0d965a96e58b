/*
 * Sorts what strikes a glass's foot by tag and blow energy, and passes the outcome to the
 * GlassController it belongs to. Without an intact glass the contact is ignored, so a break is not
 * counted twice.
 */
#include "game/targets/foot_glass_controller.h"

#include "engine/core/component_registry.h"
#include "engine/physics/collision2d.h"
#include "game/media/sound_manager.h"
#include "game/round/game_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(FootGlassController);

namespace {
void Clink() {
  if (SoundManager* sounds = SoundManager::Instance) sounds->ObjVGlass();
}

bool GlassesRemain() {
  const GameController* round = GameController::Instance;
  return round && !round->CheckWin();
}
}  // namespace

void FootGlassController::OnCollisionEnter2D(engine::Collision2D& collision) {
  GlassController* glass = IntactGlass();
  if (!glass) return;
  const engine::GameObject& other = *collision.gameObject();
  if (other.CompareTag("Ground") || other.CompareTag("Spike")) {
    glass->HideTut();
    glass->BreakFromPart();
    // BreakFromPart has already taken this glass off the round's count, so the check concerns the
    // others.
    if (GlassesRemain()) Clink();
    glass->WinIfLast();
  } else if (other.CompareTag("Stick")) {
    glass->HideTut();
    const float energy = BlowEnergy(collision);
    if (energy > kStickBreakEnergy) {
      glass->BreakFromPart();
      glass->WinIfLast();
    } else if (energy > kClinkEnergy) {
      Clink();
    }
  } else if (other.CompareTag("Ball") && BlowEnergy(collision) > kClinkEnergy) {
    glass->HideTut();
  }
}

}  // namespace game
