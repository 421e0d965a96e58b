#pragma once
// What the two collision parts of a glass share: the glass they report to, found on the parent
// when the part wakes, and the energy of the blow a contact carries.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/targets/glass_controller.h"

namespace engine {
class Collider2D;
class Collision2D;
}

namespace game {

class GlassPart : public engine::Behaviour {
  PARABOLA_COMPONENT(GlassPart, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;
  // Spikes and saws are triggers (a ball bursts as it reaches their points), so a part that comes
  // into one breaks the glass as landing on anything tagged "Spike" does.
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  engine::Ref<GlassController> glassController;
  float minBreak = 1;

 protected:
  // The glass this part belongs to, while it is still whole.
  GlassController* IntactGlass() const;
  // 0.5 m v² of the other body, from its mass and the velocity it meets the glass with.
  static float BlowEnergy(const engine::Collision2D& collision);
  // 0.5 m v² of the glass itself, moving as it is now.
  float OwnEnergy() const;
};

}  // namespace game
