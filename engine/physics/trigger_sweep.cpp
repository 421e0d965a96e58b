/*
 * Finds triggers that a fast body passed through between two steps and adds an enter and an exit
 * event for each. RecordStarts must run before the world step and SweepFastBodies after it: the
 * stored start poses are compared with the bodies' new poses. Bodies that moved far enough are
 * tested at poses in between, against the sensors inside the box around their path. Pairs that are
 * tracked or already among the events are left out, so a crossing is not told twice.
 */
#include "engine/physics/trigger_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/fixture_collector.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

using box2d::ToB2;
using box2d::ToGlm;

// Most samples per step when sweeping a fast body through triggers.
constexpr int kMaxSweepSamples = 32;

// The body pose that a sweep passes through at `t` in [0, 1].
b2Transform Between(const b2Transform& from, const b2Transform& to, float t) {
  const float a0 = from.q.GetAngle();
  float da = to.q.GetAngle() - a0;
  // Takes the short way round. From 170 to -170 degrees the difference is -340, which becomes 20;
  // without this the body would spin almost a full turn backwards during the sweep.
  if (da > b2_pi) da -= 2 * b2_pi;
  if (da < -b2_pi) da += 2 * b2_pi;
  return b2Transform((1 - t) * from.p + t * to.p, b2Rot(a0 + t * da));
}

}  // namespace

void TriggerSweep::RecordStarts(const std::vector<Rigidbody2D*>& bodies) {
  starts_.clear();
  for (Rigidbody2D* rb : bodies) {
    const b2Body* body = rb->body_;
    // Bodies left out here are not swept after the step, even if it wakes them.
    if (body && body->GetType() == b2_dynamicBody && body->IsEnabled() && body->IsAwake())
      starts_.push_back({rb, ToGlm(body->GetPosition()), body->GetAngle()});
  }
}

void TriggerSweep::SweepFastBodies(b2World& world, std::vector<PhysicsEvent>& events) {
  for (const Start& start : starts_) {
    const b2Body* body = start.body->body_;
    if (!body) continue;
    // The smallest solid collider sets the limit. With no solid fixture it stays infinite and the
    // body is skipped.
    float size = std::numeric_limits<float>::infinity();
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      if (!f->IsSensor()) size = std::min(size, ContactTracker::ColliderOf(f)->sweepSize_);
    const float travelled = glm::length(ToGlm(body->GetPosition()) - start.position);
    // Steps shorter than half the body cannot skip over any trigger it could touch.
    if (std::isfinite(size) && travelled > 0.5f * size) SweepBody(world, start, events);
  }
  starts_.clear();
}

void TriggerSweep::SweepBody(b2World& world, const Start& start, std::vector<PhysicsEvent>& events) {
  b2Body* body = start.body->body_;
  const b2Transform to = body->GetTransform();
  const b2Transform from(ToB2(start.position), b2Rot(start.angle));
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    Collider2D* mover = ContactTracker::ColliderOf(f);
    const float spacing = 0.5f * mover->sweepSize_;
    // Samples lie at most half the collider's size apart until the cap is reached. Size 0.5 over 2
    // units gives spacing 0.25 and 8 samples; beyond 8 units the cap of 32 widens the gaps.
    const int samples = std::min(kMaxSweepSamples, static_cast<int>(std::ceil(glm::length(ToGlm(to.p - from.p)) / spacing)));
    b2AABB begin, end, swept;
    f->GetShape()->ComputeAABB(&begin, from, 0);
    // The box around both end poses narrows the search to fixtures near the path.
    f->GetShape()->ComputeAABB(&end, to, 0);
    swept.Combine(begin, end);
    FixtureCollector candidates(found_);
    world.QueryAABB(&candidates, swept);
    for (b2Fixture* s : candidates.found) {
      if (!s->IsSensor() || s->GetBody() == body) continue;
      Collider2D* trigger = ContactTracker::ColliderOf(s);
      if (!tracker_.ShouldCollide(f, s) || tracker_.Find(*mover, *trigger)) continue;
      // The trigger is held at its pose after the step while the mover is swept.
      const b2Transform& xs = s->GetBody()->GetTransform();
      if (b2TestOverlap(f->GetShape(), 0, s->GetShape(), 0, from, xs) || b2TestOverlap(f->GetShape(), 0, s->GetShape(), 0, to, xs))
        continue;  // Box2D reports these itself
      // Both ends were tested above, so 8 samples mean the 7 poses from 1/8 to 7/8.
      for (int k = 1; k < samples; ++k) {
        if (!b2TestOverlap(f->GetShape(), 0, s->GetShape(), 0, Between(from, to, static_cast<float>(k) / samples), xs))
          continue;
        PhysicsEvent crossing;
        crossing.trigger = true;
        crossing.transient = true;
        // The collider with the lower instance ID becomes `a`, so a pair has the same order
        // whichever of the two moved.
        crossing.a = mover->GetInstanceID() < trigger->GetInstanceID() ? mover : trigger;
        crossing.b = crossing.a == mover ? trigger : mover;
        crossing.key = ContactTracker::KeyOf(*mover, *trigger);
        crossing.relativeVelocity = ContactTracker::RelativeVelocity(*crossing.a, *crossing.b);
        // The key belongs to the collider pair, so a second fixture of the same collider crossing
        // the trigger adds nothing.
        const bool seen = std::any_of(events.begin(), events.end(),
                                      [&](const PhysicsEvent& e) { return e.key == crossing.key; });
        if (seen) break;
        // One event is pushed twice, enter before exit, since the mover is clear of the trigger at
        // both ends.
        crossing.kind = PhysicsEvent::Kind::Enter;
        events.push_back(crossing);
        crossing.kind = PhysicsEvent::Kind::Exit;
        events.push_back(crossing);
        break;
      }
    }
  }
}

}  // namespace engine
