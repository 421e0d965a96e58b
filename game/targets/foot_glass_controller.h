#pragma once
// The foot (or a bottle's base) of a glass. Landing on the ground or a spike breaks the glass,
// with a clink as well while other glasses remain; a "Stick" breaks it with a blow of more than
// 3.5 units of energy and clinks on a lighter one above 1. A ball never breaks it.
#include "game/targets/glass_part.h"

namespace game {

class FootGlassController : public GlassPart {
  PARABOLA_COMPONENT(FootGlassController, GlassPart)
 public:
  static constexpr float kStickBreakEnergy = 3.5f;
  static constexpr float kClinkEnergy = 1;

  void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace game
