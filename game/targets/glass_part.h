#pragma once
// What the two collision parts of a glass share: the glass they report to, found on the parent
// when the part wakes, and the energy of the blow a contact carries.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/targets/glass_controller.h"

namespace engine {
class Collision2D;
}

namespace game {

class GlassPart : public engine::Behaviour {
  PARABOLA_COMPONENT(GlassPart, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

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
