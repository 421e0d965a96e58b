/*
 * Opens the pause panel and handles its ways out: continue, replay and home. Active records the
 * pause screen, refreshes the label and the sound toggles through Init and SetUp, then shows the
 * panel and hides the game UI. Continuing goes through ReturnGame, at once or by way of the
 * closing animation. All three exits end up in Hide, which restores the time scale and the music.
 */
#include "game/media/language_manager.h"
#include "game/screens/pause_panel.h"

#include <string>
#include <tuple>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/media/sound_manager.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"
#include "game/screens/ui_manager.h"
#include "game/services/ads_service.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(PausePanel);

void PausePanel::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("levelText", levelText);
  v.Field("sfxOff", sfxOff);
  v.Field("sfxOn", sfxOn);
  v.Field("soundOff", soundOff);
  v.Field("SoundOn", SoundOn);
}

bool PausePanel::CallMethod(std::string_view method) {
  if (method == "OnClickSoundOn") OnClickSoundOn();
  else if (method == "OnClickSoundOff") OnClickSoundOff();
  else if (method == "OnClickSfxOn") OnClickSfxOn();
  else if (method == "OnClickSfxOff") OnClickSfxOff();
  else if (method == "OnClickContinueButton") OnClickContinueButton();
  else if (method == "ReturnGame") ReturnGame();
  else if (method == "OnClickReplayButton") OnClickReplayButton();
  else if (method == "MoveToHome") MoveToHome();
  else if (method == "Hide") Hide();
  else return Base::CallMethod(method);
  return true;
}

void PausePanel::Awake() {
  Instance = this;
  anim = GetComponent<engine::Animator>();
}

void PausePanel::Active() {
  Controller* app = Controller::Instance;
  if (app) app->current = screen::pause;
  // The contents are refreshed before the object is activated, so old values are not shown.
  Init();
  gameObject()->SetActive(true);
  if (app && app->gameUI) app->gameUI->gameObject()->SetActive(false);
}

void PausePanel::Init() { SetUp(); }

// Must not call Panel's SetUp, which calls Active: Active runs Init and Init runs this method, so
// the calls would never end.
void PausePanel::SetUp() {
  // Done before the early return below, so the toggles are right even without a round or a level
  // label.
  DisplayButtonPause();
  const GameController* round = GameController::Instance;
  engine::Text* text = levelText;
  if (!round || !text) return;
  text->text = LanguageManager::Translate("level", "LEVEL") + " " + std::to_string(round->currentLevel);
  text->gameObject()->SetActive(round->challengeMode != ChallengeMode::HardestPuzzle);
}

void PausePanel::DisplayButtonPause() {
  const SoundManager* sounds = SoundManager::Instance;
  // Music counts as on at any volume but 0, since continuing plays it at kResumedMusicVolume;
  // effects count as on only at exactly 1. A missing sound source shows as off.
  const bool musicOn = sounds && sounds->sound && sounds->sound->volume() != 0;
  const bool effectsOn = sounds && sounds->sfx && sounds->sfx->volume() == 1;
  for (auto [on, off, shown] : {std::tuple{SoundOn.get(), soundOff.get(), musicOn}, std::tuple{sfxOn.get(), sfxOff.get(), effectsOn}}) {
    if (on) on->SetActive(shown);
    if (off) off->SetActive(!shown);
  }
}

// In these four handlers the clicked button comes first and its counterpart second; the third
// argument is true for music and false for effects.
void PausePanel::OnClickSoundOn() { UIManager::Switch(SoundOn, soundOff, true, false); }
void PausePanel::OnClickSoundOff() { UIManager::Switch(soundOff, SoundOn, true, true); }
void PausePanel::OnClickSfxOn() { UIManager::Switch(sfxOn, sfxOff, false, false); }
void PausePanel::OnClickSfxOff() { UIManager::Switch(sfxOff, sfxOn, false, true); }

void PausePanel::OnClickContinueButton() {
  SoundManager* sounds = SoundManager::Instance;
  if (sounds) {
    SoundManager::SetLevelUnlessMuted(sounds->sound, kResumedMusicVolume);
    sounds->ButtonSfx();
  }
  if (AdsService* ads = AdsService::Instance()) ads->ShowInterstitial();
  // With an animator this only sets the flag, and ReturnGame is left to be called by name through
  // CallMethod. Without one it is called directly, or the panel would stay open.
  if (engine::Animator* animator = anim) animator->SetBool("CloseToGame", true);
  else ReturnGame();
}

void PausePanel::ReturnGame() {
  engine::Time::SetTimeScale(1);
  Controller* app = Controller::Instance;
  if (app && app->gameUI) app->gameUI->Show();
  // Back to the round, which the back key then leaves for its menu.
  if (app) app->current = screen::game;
  Hide();
}

void PausePanel::OnClickReplayButton() {
  // Hiding first puts the time scale back to 1 before Retry starts the level again.
  Hide();
  if (Controller* app = Controller::Instance) app->Retry();
}

void PausePanel::MoveToHome() {
  if (GameController* round = GameController::Instance) {
    // The round's coroutines are stopped, its state reset and its map hidden before the controller
    // prepares the home screen.
    round->StopCorou();
    round->ResetGame();
    if (LevelMap* map = round->levelMap) map->HideLevel();
  }
  if (Controller* app = Controller::Instance) app->PrepareHome(true);
  Hide();
}

void PausePanel::Hide() {
  engine::Time::SetTimeScale(1);
  // Every way back out of the pause brings the halted music back.
  if (SoundManager* sounds = SoundManager::Instance) sounds->ContinueSound();
  gameObject()->SetActive(false);
}

// Unlike Hide, this leaves the time scale alone, while Close restores only the time scale and
// leaves the panel and music as they are.
void PausePanel::Deactive() {
  if (SoundManager* sounds = SoundManager::Instance) sounds->ContinueSound();
  gameObject()->SetActive(false);
}

void PausePanel::Close() { engine::Time::SetTimeScale(1); }

}  // namespace game
