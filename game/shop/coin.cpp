/*
 * Takes in a coin at the end of its flight: CoinController calls Receive, which resets the coin
 * for reuse and raises the round's totalCoin. The count lives in GameController, so without a
 * round the coin is still put away but nothing is added.
 */
#include "game/shop/coin.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/media/particle_controller.h"
#include "game/media/sound_manager.h"
#include "game/round/game_controller.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Coin);

void Coin::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("coinText", coinText);
}

void Coin::Receive(engine::GameObject& arriving) {
  if (arriving.tag() != kCoinTag) return;
  if (ParticleController* particles = ParticleController::Instance) particles->ActiveCoinParticle();
  // Tweens go first, since one still running could move the coin off the launch point set next.
  engine::Tween::KillAll(arriving.transform());
  arriving.transform()->SetLocalPosition({0, 0, 0});
  arriving.SetActive(false);
  if (GameController* round = GameController::Instance) {
    ++round->totalCoin;
    if (engine::Text* text = coinText) text->text = std::to_string(round->totalCoin);
  }
  if (SoundManager* sounds = SoundManager::Instance) sounds->Coin();
}

}  // namespace game
