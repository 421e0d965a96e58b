#pragma once
// The settings screen's animated switch buttons. Each is a press button whose press animation
// ends by calling one switch handler of the settings panel; the class name says which face of
// which switch it is (MusicOnSetting is the music switch's "on" face, and turns music off).
#include "game/meta/setting_panel.h"
#include "game/screens/press_button.h"

namespace game {

template <void (SettingPanel::*Handler)()>
class SettingToggle : public PressButton {
 protected:
  void Perform() override {
    if (SettingPanel* panel = SettingPanel::Instance) (panel->*Handler)();
  }
};

#define PARABOLA_SETTING_TOGGLE(Type, Handler)                                          \
  class Type final : public SettingToggle<&SettingPanel::Handler> {                     \
    PARABOLA_COMPONENT(Type, SettingToggle<&SettingPanel::Handler>)                     \
   public:                                                                              \
    std::string_view Call() const override { return "SettingPanel." #Handler; }         \
  };

PARABOLA_SETTING_TOGGLE(MusicOnSetting, OnClickMusicOnButton)
PARABOLA_SETTING_TOGGLE(MusicOffSetting, OnClickMusicOffButton)
PARABOLA_SETTING_TOGGLE(SoundOnSetting, OnClickSoundOnButton)
PARABOLA_SETTING_TOGGLE(SoundOffSetting, OnClickSoundOffButton)
PARABOLA_SETTING_TOGGLE(NotiOnSetting, OnClickNotiOnButton)
PARABOLA_SETTING_TOGGLE(NotiOffSetting, OnClickNotiOffButton)

#undef PARABOLA_SETTING_TOGGLE

}  // namespace game
