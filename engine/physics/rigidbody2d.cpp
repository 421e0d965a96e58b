/*
 * Keeps a body's settings and motion in fields and passes them on to a Box2D body while one
 * exists. Setters store the value first and then update the body, so they also work before it is
 * created; most getters prefer the body and fall back to the fields or the transform. Changes of
 * type, simulation and mass are reported to the PhysicsScene while the component is registered.
 * Angles and spin are in degrees for callers and in radians for Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_scene.h"

namespace engine {

PARABOLA_REGISTER_COMPONENT(Rigidbody2D)

namespace {
// Keeps the mass above zero, since AddForce divides by it when there is no body.
constexpr float kMinimumMass = 0.0001f;
// Far beyond any prop; keeps Box2D's inertia arithmetic finite.
constexpr float kLargestMass = 1e9f;
using box2d::ToB2;
using box2d::ToGlm;
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (physics_) physics_->Forget(*this);
}

void Rigidbody2D::Visit(FieldVisitor& v) {
  v.Field("bodyType", bodyType_);
  v.Field("simulated", simulated_);
  v.Field("mass", mass_);
  v.Field("drag", drag_);
  v.Field("angularDrag", angularDrag_);
  v.Field("gravityScale", gravityScale_);
  v.Field("freezeRotation", freezeRotation_);
  v.Field("collisionDetectionMode", collisionDetection_);
}

void Rigidbody2D::OnEnable() {
  // Visit can fill the mass directly, past the range check in SetMass, so it is checked here
  // before the scene sees the component.
  if (!(mass_ >= kMinimumMass && mass_ <= kLargestMass)) SetMass(mass_);
  PhysicsScene::Of(*gameObject()->world()).Register(*this);
}

void Rigidbody2D::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  // A static body has no motion. The setters below ignore static bodies for the same reason, so
  // the stored velocities stay zero until the type changes.
  if (type == RigidbodyType2D::Static) {
    velocity_ = {0, 0};
    angularVelocity_ = 0;
  }
  if (physics_) physics_->BodyTypeChanged(*this);
}

void Rigidbody2D::SetIsKinematic(bool value) { SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

void Rigidbody2D::SetSimulated(bool value) {
  if (simulated_ == value) return;
  simulated_ = value;
  if (physics_) physics_->SimulatedChanged(*this);
}

void Rigidbody2D::SetMass(float value) {
  // The negated test also catches NaN, which then takes the minimum because it is not greater than
  // the maximum. A mass of 0 becomes 0.0001, and 2e9 becomes 1e9.
  if (!(value >= kMinimumMass && value <= kLargestMass)) {
    const float usable = value > kLargestMass ? kLargestMass : kMinimumMass;
    LogWarning("'" + transform()->Path() + "' (Rigidbody2D): mass " + std::to_string(value) + " is out of range; " +
               std::to_string(usable) + " is used");
    value = usable;
  }
  mass_ = value;
  if (physics_) physics_->MassChanged(*this);
}

// Sends all the flags together, so a setter need only store its field and call this. Without a
// body it does nothing and the fields keep the values.
void Rigidbody2D::ApplyFlags() {
  if (!body_) return;
  body_->SetLinearDamping(drag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetGravityScale(gravityScale_);
  body_->SetFixedRotation(freezeRotation_);
  body_->SetBullet(collisionDetection_ == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetGravityScale(float value) {
  gravityScale_ = value;
  // Box2D does not apply gravity to a sleeping body, so without waking it a new scale would have
  // no effect until something else did.
  if (body_) body_->SetAwake(true);
  ApplyFlags();
}

void Rigidbody2D::SetDrag(float value) {
  drag_ = value;
  ApplyFlags();
}

void Rigidbody2D::SetAngularDrag(float value) {
  angularDrag_ = value;
  ApplyFlags();
}

void Rigidbody2D::SetFreezeRotation(bool value) {
  freezeRotation_ = value;
  ApplyFlags();
  // Box2D forgets the mass when rotation is frozen or freed.
  if (physics_) physics_->MassChanged(*this);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  collisionDetection_ = mode;
  ApplyFlags();
}

glm::vec2 Rigidbody2D::velocity() const { return body_ ? ToGlm(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(glm::vec2 value) {
  if (bodyType_ == RigidbodyType2D::Static) return;
  velocity_ = value;
  if (body_) body_->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
  return glm::degrees(body_ ? body_->GetAngularVelocity() : angularVelocity_);
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (bodyType_ == RigidbodyType2D::Static) return;
  // Stored in radians, the unit Box2D takes; the getter converts back.
  angularVelocity_ = glm::radians(degreesPerSecond);
  if (body_) body_->SetAngularVelocity(angularVelocity_);
}

glm::vec2 Rigidbody2D::position() const {
  if (body_) return ToGlm(body_->GetPosition());
  const glm::vec3 p = transform()->position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  if (body_) return glm::degrees(body_->GetAngle());
  // Without a body, the angle is that of the turned x axis, between -180 and 180. Box2D's angle
  // keeps counting full turns, so a body turned by 450 degrees reports 450 where the transform
  // gives 90.
  const glm::vec3 x = transform()->rotation() * glm::vec3(1, 0, 0);
  return glm::degrees(std::atan2(x.y, x.x));
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const { return body_ ? ToGlm(body_->GetWorldCenter()) : position(); }

// Records the request without moving anything; a second call replaces the first target.
void Rigidbody2D::MovePosition(glm::vec2 target) {
  moveTarget_ = target;
  moving_ = bodyType_ != RigidbodyType2D::Static;
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  if (bodyType_ != RigidbodyType2D::Dynamic) return;
  // Without a body, an impulse changes the velocity at once: 6 on a mass of 2 adds 3. A force
  // needs a step's duration to act, so it is summed for later.
  if (!body_) {
    if (mode == ForceMode2D::Impulse)
      velocity_ += force / mass_;
    else
      pendingForce_ += force;
    return;
  }
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(ToB2(force), true);
  else
    body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode) {
  if (bodyType_ != RigidbodyType2D::Dynamic) return;
  // Without a body, the point is ignored and the force acts as if through the centre, adding no
  // spin.
  if (!body_) {
    AddForce(force, mode);
    return;
  }
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
  else
    body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (bodyType_ != RigidbodyType2D::Dynamic) return;
  if (!body_) {
    // An impulse has no effect here, since there is no body whose inertia could turn it into spin.
    if (mode == ForceMode2D::Force) pendingTorque_ += torque;
    return;
  }
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsAwake() const { return body_ ? body_->IsAwake() : awake_; }

void Rigidbody2D::Sleep() {
  // Stored as well as applied, because IsAwake answers from this field when there is no body.
  awake_ = false;
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  awake_ = true;
  if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsTouching(const Collider2D& other) const {
  // Children may hold colliders that belong to another body, so those attached elsewhere are
  // skipped.
  for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>())
    if (c->attachedRigidbody() == this && c->IsTouching(other)) return true;
  return false;
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
  for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>())
    if (c->attachedRigidbody() == this && c->IsTouchingLayers(layerMask)) return true;
  return false;
}

}  // namespace engine
