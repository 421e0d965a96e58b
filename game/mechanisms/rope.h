#pragma once
// A rope of hinged segments, laid out when the level was authored: at start it hangs the rope
// from `topHook`, hangs `belowHook` from the rope, and sorts the segments onto collision
// layers. With `withRopePhysic`, the segments five or more links away from either end are on
// the "Rope" layer (they meet balls and props); the end links, and every link of a rope
// without rope physics, are on "RopeLoose" and meet nothing.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

class Rope : public engine::Behaviour {
  PARABOLA_COMPONENT(Rope, engine::Behaviour)
 public:
  static constexpr int kRopeLayer = 8;
  static constexpr int kLooseRopeLayer = 12;
  static constexpr int kLooseLinksAtEachEnd = 5;

  void Visit(engine::FieldVisitor& v) override;
  void Start() override;

  // Whether segment `index` of a rope of `count` collides, by the rule above.
  static bool SegmentCollides(int index, int count, bool withRopePhysic);

  engine::Ref<engine::HingeJoint2D> topHook;
  engine::Ref<engine::Rigidbody2D> belowHook;
  bool withRopePhysic = true;
};

}  // namespace game
