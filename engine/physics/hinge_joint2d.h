#pragma once
// Pins the body on this object to another body (or to a fixed point in the world when
// `connectedBody` is empty) at an anchor, leaving it free to turn. With the motor on, it drives
// the connected body's spin relative to this one towards `motor.motorSpeed`; with limits on,
// the angle stays within `limits`. Needs a Rigidbody2D on its own object.
#include "engine/core/behaviour.h"
#include "engine/core/field_visitor.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody2d.h"

class b2RevoluteJoint;

namespace engine {

struct JointMotor2D {
  float motorSpeed = 0;         // degrees per second
  float maxMotorTorque = 10000;
  void Visit(FieldVisitor& v) {
    v.Field("motorSpeed", motorSpeed);
    v.Field("maxMotorTorque", maxMotorTorque);
  }
};

struct JointAngleLimits2D {
  float min = 0;  // degrees
  float max = 359;
  void Visit(FieldVisitor& v) {
    v.Field("min", min);
    v.Field("max", max);
  }
};

class HingeJoint2D final : public Behaviour {
  PARABOLA_COMPONENT(HingeJoint2D, Behaviour)

  ~HingeJoint2D() override;
  void Visit(FieldVisitor& v) override;

  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  // Reconnects at once (the joint is rebuilt before the next step).
  void SetConnectedBody(Rigidbody2D* body);
  // In this object's local space.
  glm::vec2 anchor() const { return anchor_; }
  void SetAnchor(glm::vec2 value);
  // In the connected body's local space (world space without one). With autoConfigure on it
  // is worked out so that both anchors meet where the joint is made.
  glm::vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(glm::vec2 value);
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool value);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool value);

  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool value);
  const JointMotor2D& motor() const { return motor_; }
  void SetMotor(const JointMotor2D& motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool value);
  const JointAngleLimits2D& limits() const { return limits_; }
  void SetLimits(const JointAngleLimits2D& limits);

  // Spin of the connected body relative to this one, in degrees per second; and the angle
  // turned since the joint was made, in degrees. Zero while the joint is not in the world.
  float jointSpeed() const;
  float jointAngle() const;
  bool IsConnected() const { return joint_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsScene;  // makes and drops the Box2D joint
  void Changed();
  void ApplyMotorAndLimits();

  Ref<Rigidbody2D> connectedBody_;
  glm::vec2 anchor_{0, 0};
  glm::vec2 connectedAnchor_{0, 0};
  bool autoConfigure_ = true;
  bool enableCollision_ = false;
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;

  PhysicsScene* physics_ = nullptr;
  b2RevoluteJoint* joint_ = nullptr;
  bool warnedNoBody_ = false;
};

}  // namespace engine
