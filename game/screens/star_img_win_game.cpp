/*
 * Reveals the win screen's stars one after another. Active starts a star's animation and
 * particles, then either switches on the next star's object or, at the last earned star, has
 * WinGamePanel show the coins. The sound and the hiding of the faded star are separate calls made
 * by name.
 */
#include "game/screens/star_img_win_game.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "game/media/particle_controller.h"
#include "game/media/sound_manager.h"
#include "game/round/game_controller.h"
#include "game/screens/win_game_panel.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(StarImgWinGame);

void StarImgWinGame::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("idStar", idStar);
  v.Field("next", next);
  v.Field("fadedStar", fadedStar);
}

bool StarImgWinGame::CallMethod(std::string_view method) {
  if (method == "Sound") Sound();
  else if (method == "HideFadedStar") HideFadedStar();
  else if (method == "Active") Active();
  else return Base::CallMethod(method);
  return true;
}

void StarImgWinGame::Awake() { anim = GetComponent<engine::Animator>(); }

void StarImgWinGame::Sound() {
  if (SoundManager* sounds = SoundManager::Instance) sounds->StarAppear();
}

void StarImgWinGame::HideFadedStar() {
  if (engine::Image* faded = fadedStar) faded->SetEnabled(false);
}

void StarImgWinGame::Active() {
  // Active may be reached while anim is still empty, so the lookup is repeated.
  if (!anim) anim = GetComponent<engine::Animator>();
  if (engine::Animator* animator = anim) animator->SetBool("Activated", true);
  if (ParticleController* particles = ParticleController::Instance) particles->ActiveStarParticle(*transform());
  const GameController* round = GameController::Instance;
  // With two stars earned, idStar 1 wakes the next star and idStar 2 shows the coins. A missing
  // round also goes to the coins.
  if (round && idStar < round->star) {
    if (StarImgWinGame* following = next) following->gameObject()->SetActive(true);
  } else if (WinGamePanel* panel = WinGamePanel::Instance) {
    panel->DisplayCoin(panel->earnedCoin);
  }
}

}  // namespace game
