/*
 * Registers the ten switch buttons that the header's macro generates. A new toggle needs its own
 * line here as well as its macro line in the header.
 */
#include "game/screens/setting_toggle.h"

#include "engine/core/component_registry.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(MusicOnSetting);
PARABOLA_REGISTER_COMPONENT(MusicOffSetting);
PARABOLA_REGISTER_COMPONENT(SoundOnSetting);
PARABOLA_REGISTER_COMPONENT(SoundOffSetting);
PARABOLA_REGISTER_COMPONENT(NotiOnSetting);
PARABOLA_REGISTER_COMPONENT(NotiOffSetting);
PARABOLA_REGISTER_COMPONENT(MusicOnPause);
PARABOLA_REGISTER_COMPONENT(MusicOffPause);
PARABOLA_REGISTER_COMPONENT(SoundOnPause);
PARABOLA_REGISTER_COMPONENT(SoundOffPause);

}  // namespace game
