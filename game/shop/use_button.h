#pragma once
// The action button under a skin grid: the price with a coin while the selected skin is for sale,
// "USE" for an owned one, "USING" for the equipped one (then it cannot be tapped).
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class UseButton final : public engine::Behaviour {
  PARABOLA_COMPONENT(UseButton, engine::Behaviour)
 public:
  static constexpr const char* kUse = "USE";
  static constexpr const char* kUsing = "USING";

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;

  void OnClickBall();
  void OnClickCup();

  // Shows a state ("USE", "USING") instead of the price.
  void ShowState(const char* state);
  // Shows `price` in decimal beside the coin icon.
  void ShowPrice();
  void SetTappable(bool tappable);
  bool Tappable() const;

  int price = 0;
  engine::Ref<engine::GameObject> coinImg;
  engine::Ref<engine::Text> priceText, stateText;
  bool isBought = false;
  int idOfButton = -1;
};

}  // namespace game
