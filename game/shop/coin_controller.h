#pragma once
// Sends the coins of an award flying from the end-of-round panel to the coin counter, one after
// another along a curve, at most as many as it has coin sprites. The coins are its own children,
// reused for every award; the flight path is one array rewritten for each coin.
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "game/shop/coin.h"

namespace game {

class CoinController final : public engine::Behaviour {
  PARABOLA_COMPONENT(CoinController, engine::Behaviour)
 public:
  static inline engine::WorldRef<CoinController> Instance;
  static constexpr int kPathPoints = 50;
  // The most coins one award flies; the rest reaches the counter at once.
  static constexpr int kMaxFlyingCoins = 15;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;
  void Update() override;

  // Sends `coin` coins, the first one now.
  void ActiveEffect(int coin);
  // Sends `coin` coins, the first one after `startDelay` seconds.
  void ActiveEffect(int coin, float startDelay);
  void SetMove() { move = true; }
  // Ends a launch at once: coins on their way are put back hidden.
  void Clear();

  // The quadratic Bézier point of P0, P1, P2 at t.
  static glm::vec3 CalculateQuadraticBeziedPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2);
  // Samples the curve through the three points into `position`, t = 1/numPoint … 1.
  void DrawQuaraticCurve();
  // Flies coin `index` along a freshly sampled path.
  void MoveCoin(int index);
  // Of an award of `amount`, what flies; the rest the caller adds to the shown count at once.
  static int FlyingShare(int amount) { return amount > kMaxFlyingCoins ? kMaxFlyingCoins : amount; }

  engine::Ref<engine::GameObject> point0, point1, point2;
  int numPoint = kPathPoints;
  std::array<glm::vec3, kPathPoints> position{};
  float time = 0.6f;
  std::vector<engine::Ref<engine::GameObject>> listCoin;
  int numberOfCoin = 0;
  bool move = false;
  float timeMoveCoin = 0;
  float timeDelay = 0.08f;
  int currentCoint = 0;
  // The counter the coins fly into: the end of a flight enters it.
  engine::Ref<Coin> counter;

 private:
  void Land(int index);
  int SampleCount() const;
};

}  // namespace game
