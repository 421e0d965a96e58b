#pragma once
// The animated switch buttons of the settings screen and of the pause panel. Each is a press
// button whose press animation ends by calling one switch handler of its panel; the class name
// says which face of which switch it is (MusicOnSetting is the music switch's "on" face, and
// turns music off).
#include "game/screens/pause_panel.h"
#include "game/screens/press_button.h"
#include "game/screens/setting_panel.h"

namespace game {

template <class Target, void (Target::*Handler)()>
class SettingToggle : public PressButton {
 protected:
  void Perform() override {
    if (Target* panel = Target::Instance) (panel->*Handler)();
  }
};

#define PARABOLA_SETTING_TOGGLE(Type, Target, Handler)                          \
  class Type final : public SettingToggle<Target, &Target::Handler> {           \
    PARABOLA_COMPONENT(Type, PARABOLA_TOGGLE_BASE(Target, Handler))             \
   public:                                                                      \
    std::string_view Call() const override { return #Target "." #Handler; }     \
  };
#define PARABOLA_TOGGLE_BASE(Target, Handler) SettingToggle<Target, &Target::Handler>

PARABOLA_SETTING_TOGGLE(MusicOnSetting, SettingPanel, OnClickMusicOnButton)
PARABOLA_SETTING_TOGGLE(MusicOffSetting, SettingPanel, OnClickMusicOffButton)
PARABOLA_SETTING_TOGGLE(SoundOnSetting, SettingPanel, OnClickSoundOnButton)
PARABOLA_SETTING_TOGGLE(SoundOffSetting, SettingPanel, OnClickSoundOffButton)
PARABOLA_SETTING_TOGGLE(NotiOnSetting, SettingPanel, OnClickNotiOnButton)
PARABOLA_SETTING_TOGGLE(NotiOffSetting, SettingPanel, OnClickNotiOffButton)
// The pause panel's music and effects switches: "on" faces turn the channel off.
PARABOLA_SETTING_TOGGLE(MusicOnPause, PausePanel, OnClickSoundOn)
PARABOLA_SETTING_TOGGLE(MusicOffPause, PausePanel, OnClickSoundOff)
PARABOLA_SETTING_TOGGLE(SoundOnPause, PausePanel, OnClickSfxOn)
PARABOLA_SETTING_TOGGLE(SoundOffPause, PausePanel, OnClickSfxOff)

#undef PARABOLA_TOGGLE_BASE
#undef PARABOLA_SETTING_TOGGLE

}  // namespace game
