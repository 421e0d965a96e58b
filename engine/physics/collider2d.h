#pragma once
// Base of the 2D colliders. A collider moves with the nearest Rigidbody2D on its object or
// above it; without one it is static. The transform's position, rotation and scale apply to the
// shape. A trigger collider reports overlaps (OnTrigger*2D) instead of colliding.
//
// Contact messages go to every component of the collider's object and, when the body sits on
// another object, of the body's object too; as in the mainstream engines, switched-off
// behaviours receive them as well. Disabling or deactivating a collider ends its contacts at
// once with exit messages to the sides that are still active; while off it sends nothing.
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/behaviour.h"
#include "engine/physics/physics_material2d.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsScene;
class Rigidbody2D;
class SurfaceEffector2D;
struct ContactPair;
namespace box2d {
void CreateFixtures(Collider2D& collider);
}

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;
  void Visit(FieldVisitor& v) override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  // Lets an effector on the same object act through this collider.
  bool usedByEffector() const { return usedByEffector_; }
  void SetUsedByEffector(bool value);
  glm::vec2 offset() const { return offset_; }
  void SetOffset(glm::vec2 value);
  const PhysicsMaterial2D& sharedMaterial() const { return material_; }
  void SetSharedMaterial(const PhysicsMaterial2D& material);

  // The body this collider moves with (null: static).
  Rigidbody2D* attachedRigidbody() const;
  // Whether the collider is in the simulation now: active, enabled, with a valid shape.
  bool IsSimulatedShape() const { return !fixtures_.empty(); }

  // Colliders touching this one after the last step, ordered by creation (oldest first);
  // fills at most results.size() and returns how many were written.
  int GetContacts(std::span<Collider2D*> results) const;
  std::vector<Collider2D*> GetContacts() const;
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(int layerMask = -1) const;
  // Whether a world point lies inside the shape.
  bool OverlapPoint(glm::vec2 worldPoint) const;

  // A piece of the shape in the collider's local space (offset included, transform not yet
  // applied): a circle when `points` is empty, else a convex outline.
  struct Shape {
    glm::vec2 center{0, 0};
    float radius = 0;
    std::vector<glm::vec2> points;
  };
  // Appends the pieces; returns what is wrong with the shape ("" when it is usable).
  virtual std::string BuildShapes(std::vector<Shape>& out) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Subclasses call this when a field that shapes the collider changes.
  void ShapeChanged();

 private:
  // The physics bridge keeps the Box2D fixtures in step with this component.
  friend class BodySync;
  friend class ContactDispatcher;
  friend class ContactTracker;
  friend class PhysicsQueries;
  friend class PhysicsScene;
  friend class TriggerSweep;
  friend void box2d::CreateFixtures(Collider2D& collider);

  // The nearest live Rigidbody2D on this object or above it.
  Rigidbody2D* NearestLiveBody() const;

  bool isTrigger_ = false;
  bool usedByEffector_ = false;
  glm::vec2 offset_{0, 0};
  PhysicsMaterial2D material_;

  // Owned by the physics world while the collider is live.
  PhysicsScene* physics_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;  // the Rigidbody2D it is attached to
  b2Body* body_ = nullptr;            // the body carrying its fixtures
  b2Body* staticBody_ = nullptr;      // its own body when no Rigidbody2D carries it
  std::vector<b2Fixture*> fixtures_;
  std::vector<ContactPair*> pairs_;
  SurfaceEffector2D* surfaceEffector_ = nullptr;
  uint64_t seenChange_ = 0;  // transform changes already applied
  glm::vec2 seenScale_{1, 1};
  int seenLayer_ = 0;
  float sweepSize_ = 0;  // smallest extent of the shape, for the trigger sweep
  bool attached_ = false;
  bool problemReported_ = false;
};

}  // namespace engine
