#include "game/mechanisms/rope.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Rope);

void Rope::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("topHook", topHook);
  v.Field("belowHook", belowHook);
  v.Field("withRopePhysic", withRopePhysic);
}

bool Rope::SegmentCollides(int index, int count, bool withRopePhysic) {
  return withRopePhysic && index >= kLooseLinksAtEachEnd && index < count - kLooseLinksAtEachEnd;
}

void Rope::Start() {
  // The segments in hierarchy order, first at the bottom; each carries the joint that ties it to
  // the one below (the first one's is tied to what hangs from the rope).
  std::vector<engine::HingeJoint2D*> joints = gameObject()->GetComponentsInChildren<engine::HingeJoint2D>(true);
  if (joints.empty()) return;
  engine::GameObject* last = joints.back()->gameObject();
  if (std::vector<engine::HingeJoint2D*> own = last->GetComponents<engine::HingeJoint2D>(); own.size() == 2) {
    // A spare joint left on the top segment by the layout: the top hook holds that end instead.
    own[1]->SetEnabled(false);
    engine::Destroy(own[1]);
    joints.pop_back();
  }
  const int count = static_cast<int>(joints.size());
  for (int i = 0; i < count; ++i)
    joints[static_cast<size_t>(i)]->gameObject()->SetLayer(SegmentCollides(i, count, withRopePhysic) ? kRopeLayer
                                                                                                    : kLooseRopeLayer);
  if (engine::HingeJoint2D* top = topHook) {
    std::vector<engine::HingeJoint2D*> holders = top->gameObject()->GetComponents<engine::HingeJoint2D>();
    if (auto* topSegment = last->GetComponent<engine::Rigidbody2D>()) holders.back()->SetConnectedBody(topSegment);
  }
  if (engine::Rigidbody2D* below = belowHook) joints.front()->SetConnectedBody(below);
}

}  // namespace game
