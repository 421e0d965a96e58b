#pragma once
// A body that moves its object under the 2D physics: dynamic (gravity, forces, collisions),
// kinematic (moves only by its velocity, pushes dynamic bodies, feels nothing) or static. The
// type can change at any time. Angles are in degrees, angular velocity in degrees per second.
//
// The transform and the body follow each other: moving the transform by code places the body
// there before the next step; after each step the body writes its position and rotation back.
#include <array>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/field_visitor.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsScene;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class ForceMode2D { Force, Impulse };

template <>
struct EnumNames<RigidbodyType2D> {
  static constexpr std::array<const char*, 3> names{"Dynamic", "Kinematic", "Static"};
};
template <>
struct EnumNames<CollisionDetectionMode2D> {
  static constexpr std::array<const char*, 2> names{"Discrete", "Continuous"};
};

class Rigidbody2D final : public Component {
  PARABOLA_COMPONENT(Rigidbody2D, Component)

  ~Rigidbody2D() override;
  void Visit(FieldVisitor& v) override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  // true: kinematic; false: dynamic.
  void SetIsKinematic(bool value);

  // Off: the body stays where it is, touches nothing and ends its contacts (with exit messages).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool value);

  // The body's mass, whatever the size of its colliders (at least 0.0001).
  float mass() const { return mass_; }
  void SetMass(float value);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float value);
  // Linear drag: the velocity shrinks by 1 / (1 + dt × drag) each step.
  float drag() const { return drag_; }
  void SetDrag(float value);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float value);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool value);
  // Continuous: the body is swept against every other body (used for the ball).
  CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

  glm::vec2 velocity() const;
  void SetVelocity(glm::vec2 value);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);

  // World position and rotation (degrees) of the body.
  glm::vec2 position() const;
  float rotation() const;
  glm::vec2 worldCenterOfMass() const;

  // Moves the body to `target` during the next step by giving it the velocity that gets it there,
  // so that bodies resting on a kinematic platform are carried along. The velocity set by code
  // is restored after that step.
  void MovePosition(glm::vec2 target);

  // A force acts over the next step (and wakes the body); an impulse changes the velocity at once.
  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void Sleep();
  void WakeUp();

  // Whether any collider of this body touches `other` / any collider in the mask.
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(int layerMask = -1) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The physics bridge keeps the Box2D body in step with this component.
  friend class BodySync;
  friend class PhysicsQueries;
  friend class PhysicsScene;
  friend class TriggerSweep;

  void ApplyFlags();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  float mass_ = 1;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;

  // Kept while there is no body (inactive object) and handed to the body when it is made.
  glm::vec2 velocity_{0, 0};
  float angularVelocity_ = 0;  // radians per second
  glm::vec2 pendingForce_{0, 0};
  float pendingTorque_ = 0;
  bool awake_ = true;

  // Owned by the physics world while the component is live.
  PhysicsScene* physics_ = nullptr;
  b2Body* body_ = nullptr;
  uint64_t seenChange_ = 0;   // transform changes already applied to the body
  glm::vec2 seenScale_{1, 1};
  glm::vec2 writtenPosition_{0, 0};
  float writtenAngle_ = 0;
  glm::vec2 moveTarget_{0, 0};
  glm::vec2 velocityBeforeMove_{0, 0};
  bool moving_ = false;
};

}  // namespace engine
