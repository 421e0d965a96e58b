/*
 * Samples two Bézier arcs into `position` and runs a tween through the samples. MoveCoin is the
 * entry point, reached from Start or by name through CallMethod: it calls LayPath with a random
 * height, then replaces the running tween. The marker objects are read only while the path is
 * laid, so moving them later has no effect until the next MoveCoin.
 */
#include "game/mechanisms/node.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/transform.h"
#include "engine/platform/random.h"
#include "engine/tween/tween.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Node);

void Node::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("start1", start1);
  v.Field("start2", start2);
  v.Field("start3", start3);
  v.Field("end1", end1);
  v.Field("end2", end2);
  v.Field("end3", end3);
  v.Field("numPoint", numPoint);
  v.Field("position", position);
  v.Field("time", time);
  v.Field("numberOfCoin", numberOfCoin);
  v.Field("move", move);
  v.Field("timeMoveCoin", timeMoveCoin);
  v.Field("timeDelay", timeDelay);
  v.Field("currentCoint", currentCoin);
}

bool Node::CallMethod(std::string_view method) {
  if (method == "MoveCoin") {
    MoveCoin(0);
    return true;
  }
  if (method == "Reset") {
    Reset();
    return true;
  }
  return Base::CallMethod(method);
}

void Node::Start() { MoveCoin(0); }

glm::vec3 Node::Bezier(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t) {
  const float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

namespace {
float LocalX(const engine::Ref<engine::Transform>& marker) {
  const engine::Transform* t = marker.get();
  // An unset marker counts as x = 0, so a path can still be laid.
  return t ? t->localPosition().x : 0;
}
}  // namespace

void Node::LayPath(float r) {
  // A zero or negative numPoint falls back to 50, which avoids dividing by zero below.
  const float steps = numPoint > 0 ? static_cast<float>(numPoint) : static_cast<float>(kArcPoints);
  // The markers give x only; heights alternate in sign, and the second arc mirrors the first.
  const glm::vec3 a0{LocalX(start1), r, 1}, a1{LocalX(start2), -r, 1}, a2{LocalX(start3), r, 1};
  const glm::vec3 b0{LocalX(end1), -r, 1}, b1{LocalX(end2), r, 1}, b2{LocalX(end3), -r, 1};
  for (int l = 1; l <= kArcPoints; ++l) {
    // With 50 steps t runs from 0.02 to 1, so an arc's end point is stored but its start is not.
    const float t = static_cast<float>(l) / steps;
    position[static_cast<size_t>(l - 1)] = Bezier(a0, a1, a2, t);
    position[static_cast<size_t>(kArcPoints + l - 1)] = Bezier(b0, b1, b2, t);
  }
}

void Node::MoveCoin(int) {
  LayPath(engine::Random::Range(-kMaxHeight, kMaxHeight));
  // Otherwise the old tween and the new one would both move this transform.
  engine::Tween::Kill(tween_);
  tween_ = engine::Tween::Path(transform(), position, time, engine::PathType::Linear)
               .SetSamplesPerSegment(kSamplesPerSegment)
               .SetEase(engine::Ease::Linear);
}

void Node::ActiveEffect(int coin) {
  move = true;
  numberOfCoin = coin;
}

void Node::Reset() { transform()->SetLocalPosition({0, 0, 0}); }

}  // namespace game
