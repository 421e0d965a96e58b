/*
 * Grants end-of-round coins and decides whether an advert is needed first. PayBonus credits the
 * stored balance in full, then ShowArriving only presents the amount, splitting it between the
 * round's counter and flying sprites.
 */
#include "game/media/language_manager.h"
#include "game/screens/reward.h"

#include "engine/platform/random.h"
#include "game/progress/pref_info.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"
#include "game/services/ads_service.h"
#include "game/shop/coin_controller.h"

namespace game {

namespace {
void LogEvent(const std::string& name) {
  if (AdsService* ads = AdsService::Instance()) ads->LogEvent(name);
}
}  // namespace

// In a test build or without an advert service the callback runs before this returns, so callers
// must be ready for that.
void Reward::Request(std::function<void(bool completed)> onResult) {
  if (const Controller* app = Controller::Instance; app && app->isTest) return onResult(true);
  AdsService* ads = AdsService::Instance();
  if (!ads) return onResult(false);
  ads->ShowRewardedVideo(std::move(onResult));
}

int Reward::DrawBonusFactor() {
  const bool fivefold = engine::Random::Range(0, 10) == 8;
  LogEvent(fivefold ? "endgame_reward_x5_show" : "endgame_reward_x2_show");
  return fivefold ? kFivefoldBonus : kDoubleBonus;
}

// The factor is stored minus one, so 4 reads "X5".
std::string Reward::BonusLabel(int extraCoin) {
  return "X" + std::to_string(extraCoin + 1) + " " + LanguageManager::Translate("coin_bonus", "COIN");
}

void Reward::PayBonus(int extraCoin, int bonus, engine::Text* counter) {
  if (Controller* app = Controller::Instance) app->SetRewardUser();
  LogEvent(extraCoin == kFivefoldBonus ? "endgame_reward_x5_done" : "endgame_reward_x2_done");
  PrefInfo::SetCoin(PrefInfo::GetCoin() + bonus);
  ShowArriving(bonus, counter);
}

void Reward::ShowArriving(int amount, engine::Text* counter, float startDelay) {
  const int flying = CoinController::FlyingShare(amount);
  // If 20 of 50 coins fly, 30 are added to totalCoin here and the 20 are left to the effect. When
  // everything flies, the counter is not touched.
  if (GameController* round = GameController::Instance; round && amount > flying) {
    round->totalCoin += amount - flying;
    if (counter) counter->text = std::to_string(round->totalCoin);
  }
  CoinController* coins = CoinController::Instance;
  if (!coins || flying <= 0) return;
  if (startDelay > 0) coins->ActiveEffect(flying, startDelay);
  else coins->ActiveEffect(flying);
}

}  // namespace game
