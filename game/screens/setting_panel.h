#pragma once
// The settings screen: music, sound effects and vibration switches (each a pair of buttons, the
// one for the current state shown, with a caption), the version line, the maker's page, and the
// test switch that grants rewards without adverts and opens every chapter and level.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/panel.h"

namespace game {

class SettingPanel final : public Panel {
  PARABOLA_COMPONENT(SettingPanel, Panel)
 public:
  static inline engine::WorldRef<SettingPanel> Instance;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;

  void Active() override;
  void Init() override;
  void SetUp() override;
  // Leaves the settings for the home screen.
  void Close() override;
  void DisplayButton();

  // The name says which button was pressed: pressing an "on" button turns its setting off.
  void OnClickMusicOnButton();
  void OnClickMusicOffButton();
  void OnClickSoundOnButton();
  void OnClickSoundOffButton();
  void OnClickNotiOnButton();
  void OnClickNotiOffButton();
  void OnClickFanpageButton();
  void OnClickTestBtn();

  engine::Ref<engine::GameObject> soundOffButton, soundOnButton;
  engine::Ref<engine::GameObject> musicOffButton, musicOnButton;
  engine::Ref<engine::GameObject> notiOffButton, notiOnButton;
  engine::Ref<engine::Text> soundText, musicText, notiText;
  engine::Ref<engine::Text> versionTxt, dateTxt;
  std::string dateVersion;
  engine::Ref<engine::Image> testBtn;

 private:
  // Shows the face for `on` of a switch and its caption ("MUSIC: ON").
  static void ShowSwitch(engine::GameObject* onButton, engine::GameObject* offButton, engine::Text* caption,
                         const std::string& label, bool on);
  void SetMusic(bool on);
  void SetSound(bool on);
  void SetVibration(bool on);
  void TintTestButton(bool on);
};

}  // namespace game
