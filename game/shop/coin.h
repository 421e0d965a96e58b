#pragma once
// The coin counter the flying coins land in. Each landing coin sparkles, goes back to its launch
// point hidden, and adds one to the count the round shows.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class Coin final : public engine::Behaviour {
  PARABOLA_COMPONENT(Coin, engine::Behaviour)
 public:
  static constexpr const char* kCoinTag = "CoinUI";

  void Visit(engine::FieldVisitor& v) override;

  // Something reached the counter; only a flying coin (tagged "CoinUI") counts.
  void Receive(engine::GameObject& arriving);

  engine::Ref<engine::Text> coinText;
};

}  // namespace game
