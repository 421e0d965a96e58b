/*
 * Drives the settings screen. Opening it runs Init and SetUp, which fill the texts and draw each
 * switch from the current state. A click then goes through CallMethod to a handler that passes the
 * new state to SetMusic, SetSound or SetVibration, which redraw the switch and store the choice.
 * Music and sound also notify SoundManager, while the test switch flips a flag on Controller that
 * other code reads.
 */
#include "game/media/language_manager.h"
#include "game/screens/setting_panel.h"

#include <exception>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/haptics.h"
#include "engine/platform/open_url.h"
#include "engine/platform/settings.h"
#include "engine/prefs/player_prefs.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/screens/controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(SettingPanel);

namespace {
// How long the rumble that confirms vibration being switched on lasts.
constexpr int kConfirmRumbleMs = 120;

// A missing channel counts as off, as does one at volume 0.
bool ChannelOn(const engine::AudioSource* channel) { return channel && channel->volume() != 0; }
}  // namespace

void SettingPanel::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("soundOffButton", soundOffButton);
  v.Field("soundOnButton", soundOnButton);
  v.Field("musicOffButton", musicOffButton);
  v.Field("musicOnButton", musicOnButton);
  v.Field("notiOffButton", notiOffButton);
  v.Field("notiOnButton", notiOnButton);
  v.Field("soundText", soundText);
  v.Field("musicText", musicText);
  v.Field("notiText", notiText);
  v.Field("versionTxt", versionTxt);
  v.Field("dateTxt", dateTxt);
  v.Field("dateVersion", dateVersion);
  v.Field("testBtn", testBtn);
}

// Names must match exactly; an unknown one goes to the base, whose answer is returned.
bool SettingPanel::CallMethod(std::string_view method) {
  if (method == "OnClickMusicOnButton") OnClickMusicOnButton();
  else if (method == "OnClickMusicOffButton") OnClickMusicOffButton();
  else if (method == "OnClickSoundOnButton") OnClickSoundOnButton();
  else if (method == "OnClickSoundOffButton") OnClickSoundOffButton();
  else if (method == "OnClickNotiOnButton") OnClickNotiOnButton();
  else if (method == "OnClickNotiOffButton") OnClickNotiOffButton();
  else if (method == "OnClickFanpageButton") OnClickFanpageButton();
  else if (method == "OnClickTestBtn") OnClickTestBtn();
  else return Base::CallMethod(method);
  return true;
}

void SettingPanel::Awake() { Instance = this; }

// Set-up comes before the base activation, so the texts and switches are filled in by the time the
// base takes over.
void SettingPanel::Active() {
  Init();
  Base::Active();
}

// A standard exception in SetUp is logged and swallowed, so Active still goes on to the base and
// the panel can open partly filled.
void SettingPanel::Init() {
  try {
    SetUp();
  } catch (const std::exception& error) {
    engine::LogError(std::string("settings panel: set-up failed: ") + error.what());
  }
}

void SettingPanel::SetUp() {
  if (engine::Text* text = versionTxt) text->text = LanguageManager::Translate("settings_version", "VERSION:") + " " + std::string(engine::Application::version());
  if (engine::Text* text = dateTxt) text->text = dateVersion;
  if (Controller* app = Controller::Instance) app->current = screen::setting;
  DisplayButton();
}

// Controller handles the way home; without one the panel just deactivates itself.
void SettingPanel::Close() {
  if (Controller* app = Controller::Instance) app->OnClickButtonHome();
  else Deactive();
}

// Music and sound are read from the live channel volumes, so without a SoundManager both show as
// off. Vibration comes from the stored preference and counts as on until one is saved.
void SettingPanel::DisplayButton() {
  const SoundManager* sounds = SoundManager::Instance;
  ShowSwitch(musicOnButton, musicOffButton, musicText, LanguageManager::Translate("settings_music", "MUSIC"),
             sounds && ChannelOn(sounds->sound));
  ShowSwitch(soundOnButton, soundOffButton, soundText, LanguageManager::Translate("settings_sound", "SOUND"),
             sounds && ChannelOn(sounds->sfx));
  ShowSwitch(notiOnButton, notiOffButton, notiText, LanguageManager::Translate("settings_vibration", "VIBRA"),
             engine::PlayerPrefs::GetInt(PrefKeys::kVibra, 1) == 1);
  const Controller* app = Controller::Instance;
  TintTestButton(app && app->isTest);
}

// One state drives both buttons, so exactly one of the pair is active; with on true, the "on"
// button shows and the caption ends in the "on" word. Any missing widget is skipped.
void SettingPanel::ShowSwitch(engine::GameObject* onButton, engine::GameObject* offButton, engine::Text* caption,
                              const std::string& label, bool on) {
  if (caption)
    caption->text = label + ": " + (on ? LanguageManager::Translate("settings_on", "ON") : LanguageManager::Translate("settings_off", "OFF"));
  if (onButton) onButton->SetActive(on);
  if (offButton) offButton->SetActive(!on);
}

// The handlers invert the face that was pressed: the "on" button is visible only while the setting
// is on, so pressing it asks for off.
void SettingPanel::OnClickMusicOnButton() { SetMusic(false); }
void SettingPanel::OnClickMusicOffButton() { SetMusic(true); }
void SettingPanel::OnClickSoundOnButton() { SetSound(false); }
void SettingPanel::OnClickSoundOffButton() { SetSound(true); }
void SettingPanel::OnClickNotiOnButton() { SetVibration(false); }
void SettingPanel::OnClickNotiOffButton() { SetVibration(true); }

// The switch is drawn from the requested state, not read back from the channel. The choice is
// saved as 1 or 0, through PrefInfo1 when it exists and otherwise straight to the preferences,
// before SoundManager is told to update.
void SettingPanel::SetMusic(bool on) {
  ShowSwitch(musicOnButton, musicOffButton, musicText, "MUSIC", on);
  if (PrefInfo1* store = PrefInfo1::Instance) store->SaveSound(on ? 1 : 0);
  else engine::PlayerPrefs::SetInt(PrefKeys::kSound, on ? 1 : 0);
  if (SoundManager* sounds = SoundManager::Instance) sounds->UpdatePitch();
}

// Same order as SetMusic, for the effects channel and its own key.
void SettingPanel::SetSound(bool on) {
  ShowSwitch(soundOnButton, soundOffButton, soundText, "SOUND", on);
  if (PrefInfo1* store = PrefInfo1::Instance) store->SaveSfx(on ? 1 : 0);
  else engine::PlayerPrefs::SetInt(PrefKeys::kSfx, on ? 1 : 0);
  if (SoundManager* sounds = SoundManager::Instance) sounds->UpdatePitch();
}

void SettingPanel::SetVibration(bool on) {
  ShowSwitch(notiOnButton, notiOffButton, notiText, "VIBRA", on);
  engine::PlayerPrefs::SetInt(PrefKeys::kVibra, on ? 1 : 0);
  // The player feels what was switched on, where the machine has something that rumbles.
  if (on) engine::Haptics::Rumble(kConfirmRumbleMs);
}

void SettingPanel::OnClickFanpageButton() {
  const std::string url = engine::Settings::Current().developerPageUrl();
  // An empty address means there is no page to open, so the click does nothing.
  if (!url.empty()) engine::OpenURL(url);
}

void SettingPanel::OnClickTestBtn() {
  Controller* app = Controller::Instance;
  if (!app) return;
  // The flag lives on Controller and is not saved here. Reward::Request reads it, so a flip takes
  // effect from the next reward request.
  app->isTest = !app->isTest;
  TintTestButton(app->isTest);
}

void SettingPanel::TintTestButton(bool on) {
  // Red marks test mode as on; white restores the image's own colours.
  if (engine::Image* image = testBtn) image->SetColor(on ? engine::Color{1, 0, 0, 1} : engine::Color::white());
}

}  // namespace game
