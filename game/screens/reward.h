#pragma once
// What the end-of-round panels share about coins and rewarded adverts: asking for an advert (or
// granting at once in a test build), drawing the bonus factor, and paying coins so that at most
// the coin sprites' worth fly while the rest reaches the counter at once.
#include <functional>
#include <string>

#include "engine/ui/text.h"

namespace game {

class Reward {
 public:
  // The bonus factor minus one: 4 (×5) one time in ten, else 1 (×2).
  static constexpr int kDoubleBonus = 1;
  static constexpr int kFivefoldBonus = 4;

  // Calls `onResult(true)` at once in a test build, else when a rewarded advert ran to the end;
  // `onResult(false)` when it did not or no advert service exists.
  static void Request(std::function<void(bool completed)> onResult);
  // Draws the bonus factor and reports which one is offered.
  static int DrawBonusFactor();
  // "X2 COIN", "X5 COIN".
  static std::string BonusLabel(int extraCoin);
  // A bonus granted by an advert: holds interstitials back, reports it, credits `bonus` and
  // shows it arriving.
  static void PayBonus(int extraCoin, int bonus, engine::Text* counter);
  // Shows `amount` coins arriving at the round's coin count: the part beyond what flies jumps
  // onto `counter` at once, the rest flies (after `startDelay` seconds, when given).
  static void ShowArriving(int amount, engine::Text* counter, float startDelay = 0);
};

}  // namespace game
