/*
 * Forwards the public physics calls of a World to its PhysicsScene, converting gravity between glm
 * and Box2D vectors on the way. The scene is made in the constructor and owned here, so it lives
 * exactly as long as this system. Filtering, ordering and the applying of pending changes happen
 * behind the calls, in the scene and its queries.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_scene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World& world) : scene_(std::make_unique<PhysicsScene>(world, kDefaultGravity)) {}

// Defaulted here and not in the header, where PhysicsScene is only declared: unique_ptr needs the
// full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// The system is added on the first request, so later calls for the same World find that one.
PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (PhysicsWorld* physics = world.GetSystem<PhysicsWorld>()) return *physics;
  return *world.AddSystem<PhysicsWorld>(world);
}

// Needs a current World, as the pointer is dereferenced directly.
PhysicsWorld& PhysicsWorld::Current() { return Of(*World::Current()); }

void PhysicsWorld::FixedStep(float dt) { scene_->Step(dt); }

void PhysicsWorld::ApplyPendingChanges() { scene_->ApplyPendingChanges(); }

glm::vec2 PhysicsWorld::gravity() const { return box2d::ToGlm(scene_->box2d().GetGravity()); }

// Box2D does not wake sleeping bodies for this; they feel the new gravity once something wakes
// them.
void PhysicsWorld::SetGravity(glm::vec2 value) { scene_->box2d().SetGravity(box2d::ToB2(value)); }

bool PhysicsWorld::queriesHitTriggers() const { return scene_->queries().hitTriggers(); }

void PhysicsWorld::SetQueriesHitTriggers(bool value) { scene_->queries().SetHitTriggers(value); }

Collider2D* PhysicsWorld::OverlapPoint(glm::vec2 point, int layerMask) { return scene_->queries().OverlapPoint(point, layerMask); }

// Returns the oldest collider in the circle, not the one nearest its centre, and null when there
// is none.
Collider2D* PhysicsWorld::OverlapCircle(glm::vec2 center, float radius, int layerMask) {
  const std::vector<Collider2D*> hits = OverlapCircleAll(center, radius, layerMask);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(glm::vec2 center, float radius, int layerMask) {
  return scene_->queries().OverlapCircleAll(center, radius, layerMask);
}

int PhysicsWorld::OverlapCircleNonAlloc(glm::vec2 center, float radius, std::span<Collider2D*> results, int layerMask) {
  return scene_->queries().OverlapCircleNonAlloc(center, radius, results, layerMask);
}

Collider2D* PhysicsWorld::OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees, int layerMask) {
  const std::vector<Collider2D*> hits = OverlapBoxAll(center, size, angleDegrees, layerMask);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angleDegrees, int layerMask) {
  return scene_->queries().OverlapBoxAll(center, size, angleDegrees, layerMask);
}

RaycastHit2D PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
  return scene_->queries().Raycast(origin, direction, distance, layerMask);
}

Rigidbody2D* PhysicsWorld::PushBodyAt(glm::vec2 point, float radius, glm::vec2 force, int layerMask) {
  return scene_->queries().PushBodyAt(point, radius, force, layerMask);
}

}  // namespace engine
