/*
 * Stores the hinge's settings and passes changes on in one of two ways. Anchors, connected body
 * and collision go through Changed, which has PhysicsScene deal with the joint again; motor and
 * limits are written straight to the live joint by ApplyMotorAndLimits. Setters store the value
 * first, so a hinge without a joint keeps it for later.
 */
#include "engine/physics/hinge_joint2d.h"

#include <glm/trigonometric.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_scene.h"

namespace engine {

PARABOLA_REGISTER_COMPONENT(HingeJoint2D)

HingeJoint2D::~HingeJoint2D() {
  // Keeps the scene from holding a pointer to a destroyed hinge.
  if (physics_) physics_->Unregister(*this);
}

// Calls neither Changed nor ApplyMotorAndLimits, so values written through the visitor do not
// reach an existing joint from here.
void HingeJoint2D::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("connectedBody", connectedBody_);
  v.Field("anchor", anchor_);
  v.Field("connectedAnchor", connectedAnchor_);
  v.Field("autoConfigureConnectedAnchor", autoConfigure_);
  v.Field("enableCollision", enableCollision_);
  v.Field("useMotor", useMotor_);
  v.Field("motor", motor_);
  v.Field("useLimits", useLimits_);
  v.Field("limits", limits_);
}

// Fetches the scene from the world, unlike the other methods, which do nothing while physics_ is
// null.
void HingeJoint2D::OnEnable() { PhysicsScene::Of(*gameObject()->world()).JointChanged(*this); }

void HingeJoint2D::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

void HingeJoint2D::Changed() {
  if (physics_) physics_->JointChanged(*this);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody_ = body;
  Changed();
}

void HingeJoint2D::SetAnchor(glm::vec2 value) {
  anchor_ = value;
  Changed();
}

void HingeJoint2D::SetConnectedAnchor(glm::vec2 value) {
  connectedAnchor_ = value;
  Changed();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool value) {
  autoConfigure_ = value;
  Changed();
}

void HingeJoint2D::SetEnableCollision(bool value) {
  enableCollision_ = value;
  Changed();
}

void HingeJoint2D::SetUseMotor(bool value) {
  useMotor_ = value;
  ApplyMotorAndLimits();
}

void HingeJoint2D::SetMotor(const JointMotor2D& motor) {
  motor_ = motor;
  ApplyMotorAndLimits();
}

void HingeJoint2D::SetUseLimits(bool value) {
  useLimits_ = value;
  ApplyMotorAndLimits();
}

void HingeJoint2D::SetLimits(const JointAngleLimits2D& limits) {
  limits_ = limits;
  ApplyMotorAndLimits();
}

void HingeJoint2D::ApplyMotorAndLimits() {
  if (!joint_) return;
  joint_->EnableMotor(useMotor_);
  joint_->SetMotorSpeed(glm::radians(motor_.motorSpeed));
  joint_->SetMaxMotorTorque(motor_.maxMotorTorque);
  joint_->EnableLimit(useLimits_);
  // Box2D requires lower <= upper, so limits entered as 90 and -30 are passed as -30 and 90
  // degrees, in radians.
  joint_->SetLimits(glm::radians(std::min(limits_.min, limits_.max)), glm::radians(std::max(limits_.min, limits_.max)));
  // A sleeping body is not simulated, so without waking it a new motor speed or limit could show
  // no effect.
  joint_->GetBodyA()->SetAwake(true);
}

// Measured from the joint, so it can differ from motor_.motorSpeed when the torque is not enough.
float HingeJoint2D::jointSpeed() const { return joint_ ? glm::degrees(joint_->GetJointSpeed()) : 0.f; }

float HingeJoint2D::jointAngle() const { return joint_ ? glm::degrees(joint_->GetJointAngle()) : 0.f; }

}  // namespace engine
