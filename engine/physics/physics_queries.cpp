/*
 * Answers overlap, ray and push requests against the Box2D world. An overlap runs in two stages: a
 * bounding-box query gathers candidate fixtures, then an exact shape test picks colliders by layer
 * mask and trigger setting. The circle, box and push calls share Overlap and its buffer, so the
 * reference it returns holds good only until the next such call. OverlapPoint and Raycast filter
 * by the same mask and trigger rules on their own.
 */
#include "engine/physics/physics_queries.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/physics_layers.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/fixture_collector.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

using box2d::ToB2;
using box2d::ToGlm;

// A ray of unbounded length is cut here (far beyond any play area).
constexpr float kLongestRay = 1e5f;

// The cast lets mask -1 stand for all 32 layers without shifting a negative number. Mask 5 (binary
// 101) accepts layer 2, as 5 >> 2 is 1, and refuses layer 1, as 5 >> 1 is 2 with its low bit
// clear.
bool InMask(int layerMask, int layer) { return (static_cast<uint32_t>(layerMask) >> PhysicsLayers::Clamp(layer)) & 1u; }

// A collider with several fixtures can be found more than once. Sorting by id puts its copies side
// by side, which std::unique needs: ids 7, 3, 7 become 3, 7.
void SortByCreation(std::vector<Collider2D*>& colliders) {
  std::sort(colliders.begin(), colliders.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

}  // namespace

const std::vector<Collider2D*>& PhysicsQueries::Overlap(const b2Shape& shape, const b2Transform& xf, int layerMask,
                                                       bool solidOnly) {
  scene_.ApplyPendingChanges();
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  FixtureCollector candidates(found_);
  scene_.box2d().QueryAABB(&candidates, box);
  overlaps_.clear();
  for (b2Fixture* f : candidates.found) {
    Collider2D* c = ContactTracker::ColliderOf(f);
    if (!InMask(layerMask, c->gameObject()->layer())) continue;
    if (f->IsSensor() && (solidOnly || !hitTriggers_)) continue;
    if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) overlaps_.push_back(c);
  }
  SortByCreation(overlaps_);
  return overlaps_;
}

Collider2D* PhysicsQueries::OverlapPoint(glm::vec2 point, int layerMask) {
  scene_.ApplyPendingChanges();
  b2AABB box;
  // A box of zero size is enough to gather candidates; TestPoint decides. Box2D's edge and chain
  // shapes contain no point, so they are not found here.
  box.lowerBound = ToB2(point);
  box.upperBound = ToB2(point);
  FixtureCollector candidates(found_);
  scene_.box2d().QueryAABB(&candidates, box);
  std::vector<Collider2D*> hits;
  for (b2Fixture* f : candidates.found) {
    Collider2D* c = ContactTracker::ColliderOf(f);
    if (!InMask(layerMask, c->gameObject()->layer()) || (f->IsSensor() && !hitTriggers_)) continue;
    if (f->TestPoint(ToB2(point))) hits.push_back(c);
  }
  SortByCreation(hits);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> PhysicsQueries::OverlapCircleAll(glm::vec2 center, float radius, int layerMask) {
  // The negated test refuses NaN along with negative radii; zero passes.
  if (!(radius >= 0)) return {};
  b2CircleShape circle;
  circle.m_radius = radius;
  return Overlap(circle, b2Transform(ToB2(center), b2Rot(0)), layerMask, false);
}

int PhysicsQueries::OverlapCircleNonAlloc(glm::vec2 center, float radius, std::span<Collider2D*> results, int layerMask) {
  if (!(radius >= 0)) return 0;
  b2CircleShape circle;
  circle.m_radius = radius;
  const std::vector<Collider2D*>& hits = Overlap(circle, b2Transform(ToB2(center), b2Rot(0)), layerMask, false);
  // When the span is too short, the youngest colliders are dropped: five hits and two slots write
  // the two oldest and return 2.
  const size_t n = std::min(results.size(), hits.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

std::vector<Collider2D*> PhysicsQueries::OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angleDegrees, int layerMask) {
  if (!(size.x > 0 && size.y > 0)) return {};
  b2PolygonShape box;
  // SetAsBox takes half extents, so a size of 4 by 2 passes 2 and 1.
  box.SetAsBox(size.x / 2, size.y / 2);
  return Overlap(box, b2Transform(ToB2(center), b2Rot(glm::radians(angleDegrees))), layerMask, false);
}

RaycastHit2D PhysicsQueries::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
  scene_.ApplyPendingChanges();
  const float length = glm::length(direction);
  if (!(length > 0) || !(distance > 0)) return {};
  distance = std::min(distance, kLongestRay);
  const glm::vec2 end = origin + direction / length * distance;

  class Nearest final : public b2RayCastCallback {
   public:
    Nearest(int mask, bool hitTriggers) : mask_(mask), hitTriggers_(hitTriggers) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* c = ContactTracker::ColliderOf(f);
      if (!InMask(mask_, c->gameObject()->layer()) || (f->IsSensor() && !hitTriggers_)) return -1;  // pass through
      // Box2D reports fixtures in no set order and each report overwrites the last. Because the
      // returned fraction shortens the ray, the final one is the nearest.
      hit = {c, c->attachedRigidbody(), ToGlm(point), ToGlm(normal), 0, fraction};
      return fraction;  // only nearer hits from now on
    }
    RaycastHit2D hit;

   private:
    int mask_;
    bool hitTriggers_;
  } nearest(layerMask, hitTriggers_);
  scene_.box2d().RayCast(&nearest, ToB2(origin), ToB2(end));
  // The fraction is relative to the cut length: direction (3, 4) with distance 10 ends at origin +
  // (6, 8), and a hit at fraction 0.25 is 2.5 away.
  nearest.hit.distance = nearest.hit.fraction * distance;
  return nearest.hit;
}

Rigidbody2D* PhysicsQueries::PushBodyAt(glm::vec2 point, float radius, glm::vec2 force, int layerMask) {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.f);
  // Candidates come by age, not by distance from the point; static and kinematic bodies are passed
  // over.
  for (Collider2D* c : Overlap(circle, b2Transform(ToB2(point), b2Rot(0)), layerMask, true)) {
    Rigidbody2D* rb = c->rigidbody_;
    if (!rb || !rb->body_ || rb->body_->GetType() != b2_dynamicBody) continue;
    rb->AddForceAtPosition(force, point);
    return rb;
  }
  return nullptr;
}

}  // namespace engine
