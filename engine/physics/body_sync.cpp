/*
 * Keeps transforms and Box2D bodies in step, in both directions around a physics step.
 * TransformsToBodies passes on what code changed and turns pending moves into velocities; after
 * the step, BodiesToTransforms puts those velocities back and writes the resulting poses to the
 * transforms. Change counts and the last written pose, kept on each body and collider, tell
 * changes made by code from those made by physics.
 */
#include "engine/physics/body_sync.h"

#include "engine/core/game_object.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

using box2d::PlaneScaleOf;
using box2d::PoseOf;
using box2d::ToB2;
using box2d::ToGlm;

void BodySync::TransformsToBodies(float dt) {
  BodyTransformsToBodies(dt);
  ColliderTransformsToBodies();
}

void BodySync::BodyTransformsToBodies(float dt) {
  for (Rigidbody2D* rb : scene_.bodies()) {
    b2Body* body = rb->body_;
    if (!body) continue;
    const Transform& t = *rb->transform();
    const uint64_t change = t.changeCount();
    // An unchanged count means the transform was not touched since it was last seen, so the pose
    // need not be worked out.
    if (change != rb->seenChange_) {
      rb->seenChange_ = change;
      const box2d::Pose pose = PoseOf(t);
      // The count also rises for changes that leave the pose as it was, such as scale; only a real
      // difference teleports and wakes the body.
      if (pose.position != rb->writtenPosition_ || pose.angle != rb->writtenAngle_) {
        body->SetTransform(ToB2(pose.position), pose.angle);
        body->SetAwake(true);
        rb->writtenPosition_ = pose.position;
        rb->writtenAngle_ = pose.angle;
      }
      const glm::vec2 scale = PlaneScaleOf(t);
      if (scale != rb->seenScale_) {
        rb->seenScale_ = scale;
        // A new scale means the body's colliders must be attached again, and the mass applied
        // after them.
        for (Collider2D* c : scene_.colliders())
          if (c->rigidbody_ == rb) scene_.Attach(*c);
        scene_.ApplyMass(*rb);
      }
    }
    // Reaches the target by velocity, not by teleport: from x = 1 to x = 3 with dt = 0.5 gives (3
    // - 1) / 0.5 = 4. dt must not be zero. The old velocity is saved first, for BodiesToTransforms
    // to restore.
    if (rb->moving_) {
      rb->velocityBeforeMove_ = ToGlm(body->GetLinearVelocity());
      body->SetLinearVelocity(ToB2((rb->moveTarget_ - ToGlm(body->GetPosition())) / dt));
      body->SetAwake(true);
    }
  }
}

void BodySync::ColliderTransformsToBodies() {
  for (Collider2D* c : scene_.colliders()) {
    // Fixtures keep their old contact filtering until Refilter is called.
    if (c->seenLayer_ != c->gameObject()->layer()) {
      c->seenLayer_ = c->gameObject()->layer();
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    if (c->staticBody_) {
      const uint64_t change = c->transform()->changeCount();
      if (change == c->seenChange_) continue;
      if (PlaneScaleOf(*c->transform()) != c->seenScale_) {
        scene_.Attach(*c);
      } else {
        const box2d::Pose pose = PoseOf(*c->transform());
        c->staticBody_->SetTransform(ToB2(pose.position), pose.angle);
        c->seenChange_ = change;
      }
    } else if (c->rigidbody_ && c->rigidbody_->gameObject() != c->gameObject()) {
      // A child collider moved relative to its body: rebuild it in the body's frame.
      const uint64_t relative = c->transform()->changeCount() - c->rigidbody_->transform()->changeCount();
      // The difference of the counts stays the same when a write to the body's transform raises
      // both: 10 - 7 = 3, then 11 - 8 = 3. A change to the child alone gives 4 and rebuilds it.
      if (relative != c->seenChange_) {
        scene_.Attach(*c);
        if (c->rigidbody_) scene_.ApplyMass(*c->rigidbody_);
      }
    }
  }
}

void BodySync::BodiesToTransforms() {
  bool wrote = false;
  for (Rigidbody2D* rb : scene_.bodies()) {
    b2Body* body = rb->body_;
    if (!body) continue;
    // Restored before the static check below, so moving_ is cleared for every type of body.
    if (rb->moving_) {
      body->SetLinearVelocity(ToB2(rb->velocityBeforeMove_));
      rb->moving_ = false;
    }
    if (body->GetType() == b2_staticBody) continue;
    const glm::vec2 position = ToGlm(body->GetPosition());
    const float angle = body->GetAngle();
    // An exact comparison is right here, as the stored values are copies: a body the step left
    // alone compares equal and its transform is not written.
    if (position == rb->writtenPosition_ && angle == rb->writtenAngle_) continue;
    Transform& t = *rb->transform();
    // The simulation is flat, so the transform keeps its own z. Position and rotation are written
    // separately, each only if it changed.
    if (position != rb->writtenPosition_) t.SetPosition(glm::vec3(position, t.position().z));
    if (angle != rb->writtenAngle_) t.SetRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
    rb->writtenPosition_ = position;
    rb->writtenAngle_ = angle;
    wrote = true;
  }
  // Only moves made by code from here on count as teleports. A write moves the children too,
  // so every body takes its count again; without writes the counts are those seen when the
  // step began.
  if (!wrote) return;
  for (Rigidbody2D* rb : scene_.bodies())
    if (rb->body_) rb->seenChange_ = rb->transform()->changeCount();
}

}  // namespace engine
