/*
 * Gives selectable buttons their shared behaviour: a cached transform, the click sound and handing
 * a choice to the manager.
 */
#include "game/screens/button_abstract.h"

#include "game/media/sound_manager.h"
#include "game/screens/button_manager.h"

namespace game {

void ButtonAbstract::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("next", next);
  v.Field("previous", previous);
}

void ButtonAbstract::Awake() { _transform = transform(); }

void ButtonAbstract::Sfx() {
  if (SoundManager* sounds = SoundManager::Instance) sounds->ButtonSfx();
}

void ButtonAbstract::OnSelected() {
  // A button without a manager ignores the choice.
  if (manager) manager->OnSelected(this);
}

}  // namespace game
