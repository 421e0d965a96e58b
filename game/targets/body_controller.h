#pragma once
// The bowl (or a bottle's body) of a glass. Landing on the ground, a block or a spike breaks the
// glass however gently; a "Stick" breaks it with a blow of more than 1 unit of energy, also when
// it keeps pressing; anything else, a ball included, only knocks it and clinks when the glass
// itself moves hard enough.
#include "game/targets/glass_part.h"

namespace game {

class BodyController : public GlassPart {
  PARABOLA_COMPONENT(BodyController, GlassPart)
 public:
  static constexpr float kStickBreakEnergy = 1;
  static constexpr float kClinkEnergy = 5;

  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;

 private:
  void BreakByStick(GlassController& glass, const engine::Collision2D& collision);
};

}  // namespace game
