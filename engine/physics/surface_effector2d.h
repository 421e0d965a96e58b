#pragma once
// Carries bodies along the surface of the colliders on its object that are marked
// `usedByEffector`, at `speed` units per second: on top of a flat surface a positive speed
// moves them towards +x, underneath towards -x (the surface runs clockwise, like a belt).
// Friction between the surfaces sets how quickly a body picks the speed up.
#include "engine/core/behaviour.h"

namespace engine {

class SurfaceEffector2D final : public Behaviour {
  PARABOLA_COMPONENT(SurfaceEffector2D, Behaviour)

  void Visit(FieldVisitor& v) override;
  float speed() const { return speed_; }
  void SetSpeed(float value) { speed_ = value; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float speed_ = 0;
};

}  // namespace engine
