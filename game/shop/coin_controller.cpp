/*
 * Launches award coins on a timer and flies each along a sampled curve into the counter.
 * ActiveEffect sets how many to send, Update starts at most one per frame through MoveCoin, and
 * the end of a flight calls Land, which hands the coin to Coin::Receive. The launches share
 * `currentCoint` as the next index and `timeMoveCoin` as the earliest time for it.
 */
#include "game/shop/coin_controller.h"

#include <algorithm>
#include <span>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/shop/coin.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(CoinController);

void CoinController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("point0", point0);
  v.Field("point1", point1);
  v.Field("point2", point2);
  v.Field("numPoint", numPoint);
  v.Field("time", time);
  v.Field("listCoin", listCoin);
  v.Field("numberOfCoin", numberOfCoin);
  v.Field("move", move);
  v.Field("timeMoveCoin", timeMoveCoin);
  v.Field("timeDelay", timeDelay);
  v.Field("currentCoint", currentCoint);
  v.Field("counter", counter);
}

bool CoinController::CallMethod(std::string_view method) {
  if (method == "SetMove") SetMove();
  else return Base::CallMethod(method);
  return true;
}

void CoinController::Awake() { Instance = this; }

void CoinController::ActiveEffect(int coin) {
  if (coin <= 0) return;
  // Capped by the sprites at hand: with 15 in listCoin, an award of 40 sends 15. The excess is
  // dropped here, so the caller has to add it to the count.
  numberOfCoin = std::min(coin, static_cast<int>(listCoin.size()));
  move = true;
}

void CoinController::ActiveEffect(int coin, float startDelay) {
  if (coin <= 0) return;
  numberOfCoin = std::min(coin, static_cast<int>(listCoin.size()));
  // The count is set now but `move` only after the delay. Clear cancels this call by the same
  // name.
  Invoke("SetMove", startDelay);
}

void CoinController::Update() {
  if (!move || engine::Time::time() <= timeMoveCoin) return;
  MoveCoin(currentCoint);
  ++currentCoint;
  timeMoveCoin = engine::Time::time() + timeDelay;
  // With numberOfCoin 3, indices 0, 1 and 2 are launched; the index then reaches 3, which ends the
  // launch and rewinds for the next award.
  if (currentCoint >= numberOfCoin) {
    move = false;
    currentCoint = 0;
  }
}

void CoinController::Clear() {
  // A delayed launch must be cancelled too, or it would set `move` again after the clearing.
  CancelInvoke("SetMove");
  move = false;
  currentCoint = 0;
  for (engine::GameObject* coin : listCoin) {
    if (!coin) continue;
    engine::Tween::KillAll(coin->transform());
    coin->transform()->SetLocalPosition({0, 0, 0});
    coin->SetActive(false);
  }
}

glm::vec3 CoinController::CalculateQuadraticBeziedPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2) {
  const float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

// Keeps a loaded numPoint within the fixed `position` array; zero or less gives 0 samples, and
// then no coin flies.
int CoinController::SampleCount() const { return std::clamp(numPoint, 0, kPathPoints); }

void CoinController::DrawQuaraticCurve() {
  const engine::GameObject *from = point0, *via = point1, *to = point2;
  const int samples = SampleCount();
  if (!from || !via || !to || samples < 1) return;
  const glm::vec3 p0 = from->transform()->position(), p1 = via->transform()->position(),
                  p2 = to->transform()->position();
  // Starting at 1 leaves out the curve's start and makes the last t exactly 1: with 50 samples, t
  // runs from 0.02 to 1.
  for (int i = 1; i <= samples; ++i)
    position[static_cast<size_t>(i - 1)] =
        CalculateQuadraticBeziedPoint(static_cast<float>(i) / static_cast<float>(samples), p0, p1, p2);
}

void CoinController::MoveCoin(int index) {
  if (index < 0 || static_cast<size_t>(index) >= listCoin.size()) return;
  engine::GameObject* coin = listCoin[static_cast<size_t>(index)];
  const int samples = SampleCount();
  if (!coin || samples < 1) return;
  DrawQuaraticCurve();
  coin->SetActive(true);
  engine::Tween::Path(coin->transform(), std::span<const glm::vec3>(position.data(), static_cast<size_t>(samples)), time,
                      engine::PathType::Linear)
      .SetSamplesPerSegment(10)
      .OnComplete([this, index] { Land(index); });
}

// The index was checked by MoveCoin at launch, so listCoin must not shrink while a coin is in
// flight.
void CoinController::Land(int index) {
  engine::GameObject* coin = listCoin[static_cast<size_t>(index)];
  if (Coin* into = counter; into && coin) into->Receive(*coin);
}

}  // namespace game
