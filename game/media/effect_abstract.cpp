/*
 * Supplies the default way to show an effect and to tell whether it is showing.
 */
#include "game/media/effect_abstract.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(EffectAbstract);

// The object is placed before it is activated, so whatever starts on activation sees the new
// position.
void EffectAbstract::Active(glm::vec3 position) {
  transform()->SetPosition(position);
  gameObject()->SetActive(true);
}

bool EffectAbstract::IsActive() { return gameObject()->activeInHierarchy(); }

}  // namespace game
