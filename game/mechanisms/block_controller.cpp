/*
 * Plays the object knock when the other side of a collision is tagged "Block" or "Ground"; other
 * tags, and a collision without an object, stay silent whatever the speed.
 */
#include "game/mechanisms/block_controller.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision2d.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(BlockController);

void BlockController::OnCollisionEnter2D(engine::Collision2D& collision) {
  const engine::GameObject* hit = collision.gameObject();
  if (!hit || !(hit->CompareTag("Block") || hit->CompareTag("Ground"))) return;
  if (SoundManager* sounds = SoundManager::Instance) sounds->ObjVObj();
}

}  // namespace game
