#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/point_effector2d.h"
#include "engine/physics/polygon_geometry.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/surface_effector2d.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A ray of unbounded length is cut here (far beyond any play area).
constexpr float kLongestRay = 1e5f;
// Most samples per step when sweeping a fast body through triggers.
constexpr int kMaxSweepSamples = 32;

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 ToGlm(b2Vec2 v) { return {v.x, v.y}; }

// The plane pose of a transform: world position and the angle of its x axis (radians).
struct Pose {
  glm::vec2 position;
  float angle;
};

Pose PoseOf(const Transform& t) {
  const glm::vec3 p = t.position();
  const glm::vec3 x = t.rotation() * glm::vec3(1, 0, 0);
  return {{p.x, p.y}, std::atan2(x.y, x.x)};
}

glm::vec2 PlaneScaleOf(const Transform& t) {
  const glm::vec3 s = t.lossyScale();
  return {s.x, s.y};
}

// From a collider's local space into the frame of the body that carries it.
glm::mat4 LocalToBody(const Transform& local, const Pose& body) {
  const glm::mat4 worldToBody = glm::rotate(glm::mat4(1), -body.angle, glm::vec3(0, 0, 1)) *
                                glm::translate(glm::mat4(1), glm::vec3(-body.position, 0));
  return worldToBody * local.localToWorldMatrix();
}

glm::vec2 Apply(const glm::mat4& m, glm::vec2 p) {
  const glm::vec4 r = m * glm::vec4(p, 0, 1);
  return {r.x, r.y};
}

std::string Describe(const Component& c) { return "'" + c.transform()->Path() + "' (" + c.TypeName() + ")"; }

bool InMask(int layerMask, int layer) { return (static_cast<uint32_t>(layerMask) >> PhysicsLayers::Clamp(layer)) & 1u; }

void SortByCreation(std::vector<Collider2D*>& colliders) {
  std::sort(colliders.begin(), colliders.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

// Every fixture whose box meets the query box, into `found` (cleared first).
class FixtureCollector final : public b2QueryCallback {
 public:
  explicit FixtureCollector(std::vector<b2Fixture*>& out) : found(out) { found.clear(); }
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    return true;
  }
  std::vector<b2Fixture*>& found;
};

// The body pose that a sweep passes through at `t` in [0, 1].
b2Transform Between(const b2Transform& from, const b2Transform& to, float t) {
  const float a0 = from.q.GetAngle();
  float da = to.q.GetAngle() - a0;
  if (da > b2_pi) da -= 2 * b2_pi;
  if (da < -b2_pi) da += 2 * b2_pi;
  return b2Transform((1 - t) * from.p + t * to.p, b2Rot(a0 + t * da));
}

// The physics_message bit of an event's message.
uint8_t MessageOf(const PhysicsEvent& e) {
  namespace m = physics_message;
  switch (e.kind) {
    case PhysicsEvent::Kind::Enter: return e.trigger ? m::kTriggerEnter : m::kCollisionEnter;
    case PhysicsEvent::Kind::Stay: return e.trigger ? m::kTriggerStay : m::kCollisionStay;
    case PhysicsEvent::Kind::Exit: return e.trigger ? m::kTriggerExit : m::kCollisionExit;
  }
  return 0;
}

template <class Fn>
void SendToComponents(GameObject* go, uint8_t message, Fn&& send) {
  // By index: callbacks may add components (they receive the message too) or deactivate the
  // object (the rest then get nothing). Components that do not override the message are
  // skipped, which is all of them on most objects.
  if (!(go->physicsMessages() & message)) return;
  for (size_t i = 0; i < go->components().size(); ++i) {
    if (!go->activeInHierarchy()) return;
    Component& c = *go->components()[i];
    if (c.physicsMessages() & message) send(c);
  }
}

}  // namespace

// ---------------------------------------------------------------- set-up

PhysicsWorld::PhysicsWorld(World& world)
    : owner_(world),
      world_(std::make_unique<b2World>(b2Vec2(0, kDefaultGravity))),
      tracker_(std::make_unique<ContactTracker>()) {
  world_->SetContactListener(tracker_.get());
  world_->SetContactFilter(tracker_.get());
  b2BodyDef groundDef;
  ground_ = world_->CreateBody(&groundDef);
}

PhysicsWorld::~PhysicsWorld() {
  // Components outlive their world only while it is torn down; they must not call back.
  for (Rigidbody2D* body : bodies_) {
    body->physics_ = nullptr;
    body->body_ = nullptr;
  }
  for (Collider2D* collider : colliders_) {
    collider->physics_ = nullptr;
    collider->body_ = collider->staticBody_ = nullptr;
    collider->fixtures_.clear();
    collider->pairs_.clear();
  }
  for (HingeJoint2D* joint : joints_) {
    joint->physics_ = nullptr;
    joint->joint_ = nullptr;
  }
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (PhysicsWorld* physics = world.GetSystem<PhysicsWorld>()) return *physics;
  return *world.AddSystem<PhysicsWorld>(world);
}

PhysicsWorld& PhysicsWorld::Current() { return Of(*World::Current()); }

glm::vec2 PhysicsWorld::gravity() const { return ToGlm(world_->GetGravity()); }

void PhysicsWorld::SetGravity(glm::vec2 value) { world_->SetGravity(ToB2(value)); }

// ---------------------------------------------------------------- the step

void PhysicsWorld::FixedStep(float dt) {
  stepDt_ = dt;
  ApplyPendingChanges();
  SyncTransformsToBodies(dt);
  ApplyPointEffectors();
  RecordSweepStarts();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  stepEvents_.clear();
  tracker_->CollectStepEvents(stepEvents_);  // in pair order
  const size_t tracked = stepEvents_.size();
  SweepFastBodiesThroughTriggers();
  WriteBodiesToTransforms();
  if (stepEvents_.size() > tracked) {
    std::stable_sort(stepEvents_.begin() + static_cast<std::ptrdiff_t>(tracked), stepEvents_.end(),
                     [](const PhysicsEvent& x, const PhysicsEvent& y) { return x.key < y.key; });
    std::inplace_merge(stepEvents_.begin(), stepEvents_.begin() + static_cast<std::ptrdiff_t>(tracked), stepEvents_.end(),
                       [](const PhysicsEvent& x, const PhysicsEvent& y) { return x.key < y.key; });
  }
  Deliver(stepEvents_);
}

void PhysicsWorld::ApplyPendingChanges() {
  if (!pending_) return;
  pending_ = false;
  for (size_t i = 0; i < pendingBodies_.size(); ++i) CreateBody(*pendingBodies_[i]);
  pendingBodies_.clear();
  std::vector<Collider2D*> colliders;
  colliders.swap(pendingColliders_);
  for (Collider2D* c : colliders)
    if (c->physics_ == this) Attach(*c);
  for (Rigidbody2D* body : pendingMass_) ApplyMass(*body);
  pendingMass_.clear();
  if (pendingJoints_) {
    pendingJoints_ = false;
    for (HingeJoint2D* joint : joints_)
      if (!joint->joint_) TryCreateJoint(*joint);
  }
}

void PhysicsWorld::SyncTransformsToBodies(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body) continue;
    const Transform& t = *rb->transform();
    const uint64_t change = t.changeCount();
    if (change != rb->seenChange_) {
      rb->seenChange_ = change;
      const Pose pose = PoseOf(t);
      if (pose.position != rb->writtenPosition_ || pose.angle != rb->writtenAngle_) {
        body->SetTransform(ToB2(pose.position), pose.angle);
        body->SetAwake(true);
        rb->writtenPosition_ = pose.position;
        rb->writtenAngle_ = pose.angle;
      }
      const glm::vec2 scale = PlaneScaleOf(t);
      if (scale != rb->seenScale_) {
        rb->seenScale_ = scale;
        for (Collider2D* c : colliders_)
          if (c->rigidbody_ == rb) Attach(*c);
        ApplyMass(*rb);
      }
    }
    if (rb->moving_) {
      rb->velocityBeforeMove_ = ToGlm(body->GetLinearVelocity());
      body->SetLinearVelocity(ToB2((rb->moveTarget_ - ToGlm(body->GetPosition())) / dt));
      body->SetAwake(true);
    }
  }
  for (Collider2D* c : colliders_) {
    if (c->seenLayer_ != c->gameObject()->layer()) {
      c->seenLayer_ = c->gameObject()->layer();
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    if (c->staticBody_) {
      const uint64_t change = c->transform()->changeCount();
      if (change == c->seenChange_) continue;
      if (PlaneScaleOf(*c->transform()) != c->seenScale_) {
        Attach(*c);
      } else {
        const Pose pose = PoseOf(*c->transform());
        c->staticBody_->SetTransform(ToB2(pose.position), pose.angle);
        c->seenChange_ = change;
      }
    } else if (c->rigidbody_ && c->rigidbody_->gameObject() != c->gameObject()) {
      // A child collider moved relative to its body: rebuild it in the body's frame.
      const uint64_t relative = c->transform()->changeCount() - c->rigidbody_->transform()->changeCount();
      if (relative != c->seenChange_) {
        Attach(*c);
        if (c->rigidbody_) ApplyMass(*c->rigidbody_);
      }
    }
  }
}

void PhysicsWorld::WriteBodiesToTransforms() {
  bool wrote = false;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body) continue;
    if (rb->moving_) {
      body->SetLinearVelocity(ToB2(rb->velocityBeforeMove_));
      rb->moving_ = false;
    }
    if (body->GetType() == b2_staticBody) continue;
    const glm::vec2 position = ToGlm(body->GetPosition());
    const float angle = body->GetAngle();
    if (position == rb->writtenPosition_ && angle == rb->writtenAngle_) continue;
    Transform& t = *rb->transform();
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
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_) rb->seenChange_ = rb->transform()->changeCount();
}

void PhysicsWorld::ApplyPointEffectors() {
  std::vector<Rigidbody2D*> pushed;
  for (PointEffector2D* effector : pointEffectors_) {
    if (!effector->isActiveAndEnabled() || effector->forceMagnitude() == 0) continue;
    pushed.clear();
    for (Collider2D* source : effector->gameObject()->GetComponents<Collider2D>()) {
      if (!source->usedByEffector() || source->physics_ != this) continue;
      const glm::vec3 centre = source->transform()->TransformPoint(glm::vec3(source->offset(), 0));
      for (const ContactPair* pair : source->pairs_) {
        if (pair->contacts.empty()) continue;
        Rigidbody2D* rb = (pair->a == source ? pair->b : pair->a)->rigidbody_;
        if (!rb || !rb->body_ || rb->body_->GetType() != b2_dynamicBody) continue;
        if (std::find(pushed.begin(), pushed.end(), rb) != pushed.end()) continue;
        pushed.push_back(rb);
        const glm::vec2 offset = ToGlm(rb->body_->GetWorldCenter()) - glm::vec2(centre);
        rb->body_->ApplyForceToCenter(ToB2(effector->ForceAt(offset)), true);
      }
    }
  }
}

// ---------------------------------------------------------------- trigger sweep

void PhysicsWorld::RecordSweepStarts() {
  sweepStarts_.clear();
  for (Rigidbody2D* rb : bodies_) {
    const b2Body* body = rb->body_;
    if (body && body->GetType() == b2_dynamicBody && body->IsEnabled() && body->IsAwake())
      sweepStarts_.push_back({rb, ToGlm(body->GetPosition()), body->GetAngle()});
  }
}

void PhysicsWorld::SweepFastBodiesThroughTriggers() {
  for (const SweepStart& start : sweepStarts_) {
    const b2Body* body = start.body->body_;
    if (!body) continue;
    float size = std::numeric_limits<float>::infinity();
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      if (!f->IsSensor()) size = std::min(size, ContactTracker::ColliderOf(f)->sweepSize_);
    const float travelled = glm::length(ToGlm(body->GetPosition()) - start.position);
    // Steps shorter than half the body cannot skip over any trigger it could touch.
    if (std::isfinite(size) && travelled > 0.5f * size) SweepBody(*start.body, start);
  }
}

void PhysicsWorld::SweepBody(Rigidbody2D& rb, const SweepStart& start) {
  b2Body* body = rb.body_;
  const b2Transform to = body->GetTransform();
  const b2Transform from(ToB2(start.position), b2Rot(start.angle));
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    Collider2D* mover = ContactTracker::ColliderOf(f);
    const float spacing = 0.5f * mover->sweepSize_;
    const int samples = std::min(kMaxSweepSamples, static_cast<int>(std::ceil(glm::length(ToGlm(to.p - from.p)) / spacing)));
    b2AABB begin, end, swept;
    f->GetShape()->ComputeAABB(&begin, from, 0);
    f->GetShape()->ComputeAABB(&end, to, 0);
    swept.Combine(begin, end);
    FixtureCollector candidates(queryFixtures_);
    world_->QueryAABB(&candidates, swept);
    for (b2Fixture* s : candidates.found) {
      if (!s->IsSensor() || s->GetBody() == body) continue;
      Collider2D* trigger = ContactTracker::ColliderOf(s);
      if (!tracker_->ShouldCollide(f, s) || tracker_->Find(*mover, *trigger)) continue;
      const b2Transform& xs = s->GetBody()->GetTransform();
      if (b2TestOverlap(f->GetShape(), 0, s->GetShape(), 0, from, xs) || b2TestOverlap(f->GetShape(), 0, s->GetShape(), 0, to, xs))
        continue;  // Box2D reports these itself
      for (int k = 1; k < samples; ++k) {
        if (!b2TestOverlap(f->GetShape(), 0, s->GetShape(), 0, Between(from, to, static_cast<float>(k) / samples), xs))
          continue;
        PhysicsEvent crossing;
        crossing.trigger = true;
        crossing.transient = true;
        crossing.a = mover->GetInstanceID() < trigger->GetInstanceID() ? mover : trigger;
        crossing.b = crossing.a == mover ? trigger : mover;
        crossing.key = ContactTracker::KeyOf(*mover, *trigger);
        crossing.relativeVelocity = ContactTracker::RelativeVelocity(*crossing.a, *crossing.b);
        const bool seen = std::any_of(stepEvents_.begin(), stepEvents_.end(),
                                      [&](const PhysicsEvent& e) { return e.key == crossing.key; });
        if (seen) break;
        crossing.kind = PhysicsEvent::Kind::Enter;
        stepEvents_.push_back(crossing);
        crossing.kind = PhysicsEvent::Kind::Exit;
        stepEvents_.push_back(crossing);
        break;
      }
    }
  }
}

// ---------------------------------------------------------------- messages

void PhysicsWorld::Deliver(std::vector<PhysicsEvent>& events) {
  delivering_.push_back(&events);
  for (size_t i = 0; i < events.size(); ++i) {
    // With no component of the world overriding the message, only an open pair's enter is
    // left with something to do: noting which sides have seen it.
    const bool heard = owner_.physicsMessages() & MessageOf(events[i]);
    if (!heard && (events[i].kind != PhysicsEvent::Kind::Enter || events[i].transient)) continue;
    DeliverSide(events[i], true, heard);
    DeliverSide(events[i], false, heard);
  }
  delivering_.pop_back();
}

void PhysicsWorld::DeliverSide(const PhysicsEvent& e, bool sideA, bool heard) {
  // The event is read before the first callback: a callback may destroy a collider, which
  // clears it in the batch.
  Collider2D* own = sideA ? e.a : e.b;
  Collider2D* other = sideA ? e.b : e.a;
  if (!own || !other) return;
  if (e.kind == PhysicsEvent::Kind::Exit) {
    if (!(sideA ? e.toA : e.toB)) return;
  } else if (e.transient) {
    if (!own->isActiveAndEnabled() || !other->isActiveAndEnabled()) return;
  } else {
    // The pair may have ended in an earlier callback of this batch.
    ContactPair* pair = tracker_->PairOf(e);
    if (!pair) return;
    if (e.kind == PhysicsEvent::Kind::Enter) (sideA ? pair->enteredA : pair->enteredB) = true;
  }
  if (!heard) return;
  const uint8_t message = MessageOf(e);
  GameObject* receivers[2] = {own->gameObject(), nullptr};
  if (own->rigidbody_ && own->rigidbody_->gameObject() != receivers[0]) receivers[1] = own->rigidbody_->gameObject();
  if (!((receivers[0]->physicsMessages() | (receivers[1] ? receivers[1]->physicsMessages() : 0)) & message)) return;
  const PhysicsEvent::Kind kind = e.kind;

  if (e.trigger) {
    for (GameObject* go : receivers) {
      if (!go) continue;
      SendToComponents(go, message, [&](Component& c) {
        switch (kind) {
          case PhysicsEvent::Kind::Enter: c.OnTriggerEnter2D(*other); break;
          case PhysicsEvent::Kind::Stay: c.OnTriggerStay2D(*other); break;
          case PhysicsEvent::Kind::Exit: c.OnTriggerExit2D(*other); break;
        }
      });
    }
    return;
  }
  Collision2D collision(*this, *own, *other, sideA ? e.relativeVelocity : -e.relativeVelocity);
  for (GameObject* go : receivers) {
    if (!go) continue;
    SendToComponents(go, message, [&](Component& c) {
      switch (kind) {
        case PhysicsEvent::Kind::Enter: c.OnCollisionEnter2D(collision); break;
        case PhysicsEvent::Kind::Stay: c.OnCollisionStay2D(collision); break;
        case PhysicsEvent::Kind::Exit: c.OnCollisionExit2D(collision); break;
      }
    });
  }
}

void PhysicsWorld::EndContactsNow(Collider2D& collider) {
  std::vector<PhysicsEvent> exits;
  tracker_->ClosePairsOf(collider, &exits);
  if (!exits.empty()) Deliver(exits);
}

void PhysicsWorld::ContactPointsOf(const Collider2D& own, const Collider2D& other, std::vector<ContactPoint2D>& out) const {
  const ContactPair* pair = tracker_->Find(own, other);
  if (!pair) return;
  for (b2Contact* contact : pair->contacts) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B; ours points at the receiver.
    const bool ownIsA = ContactTracker::ColliderOf(contact->GetFixtureA()) == &own;
    const glm::vec2 normal = ownIsA ? -ToGlm(manifold.normal) : ToGlm(manifold.normal);
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
      out.push_back({ToGlm(manifold.points[i]), normal, manifold.separations[i]});
  }
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::Register(Rigidbody2D& rb) {
  rb.physics_ = this;
  bodies_.push_back(&rb);
  pendingBodies_.push_back(&rb);
  pending_ = true;
}

void PhysicsWorld::Unregister(Rigidbody2D& rb) {
  if (b2Body* body = rb.body_) {
    rb.velocity_ = ToGlm(body->GetLinearVelocity());
    rb.angularVelocity_ = body->GetAngularVelocity();
    rb.awake_ = body->IsAwake();
    DestroyBody(body);
    rb.body_ = nullptr;
  }
  // Its colliders that could not be given a shape were attached too.
  for (Collider2D* c : colliders_)
    if (c->rigidbody_ == &rb) {
      c->rigidbody_ = nullptr;
      c->attached_ = false;
      MarkCollider(*c);
    }
  std::erase(bodies_, &rb);
  std::erase(pendingBodies_, &rb);
  std::erase(pendingMass_, &rb);
  for (SweepStart& s : sweepStarts_)
    if (s.body == &rb) s.body = nullptr;
  rb.physics_ = nullptr;
}

void PhysicsWorld::Forget(Rigidbody2D& rb) { Unregister(rb); }

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
  if (rb.body_ || rb.physics_ != this) return;
  const Transform& t = *rb.transform();
  const Pose pose = PoseOf(t);
  b2BodyDef def;
  def.type = rb.bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
             : rb.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                          : b2_staticBody;
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  def.linearVelocity = ToB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_;
  def.linearDamping = rb.drag_;
  def.angularDamping = rb.angularDrag_;
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation_;
  def.bullet = rb.collisionDetection_ == CollisionDetectionMode2D::Continuous;
  def.enabled = rb.simulated_;
  def.awake = rb.awake_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  rb.seenChange_ = t.changeCount();
  rb.seenScale_ = PlaneScaleOf(t);
  rb.writtenPosition_ = pose.position;
  rb.writtenAngle_ = pose.angle;
  if (rb.pendingForce_ != glm::vec2(0) || rb.pendingTorque_ != 0) {
    rb.body_->ApplyForceToCenter(ToB2(rb.pendingForce_), true);
    rb.body_->ApplyTorque(rb.pendingTorque_, true);
    rb.pendingForce_ = {0, 0};
    rb.pendingTorque_ = 0;
  }
  MarkSubtreeColliders(rb);
  pendingMass_.push_back(&rb);
}

void PhysicsWorld::DestroyBody(b2Body* body) {
  for (Collider2D* c : colliders_) {
    if (c->body_ != body) continue;
    c->fixtures_.clear();
    c->body_ = nullptr;
    c->attached_ = false;
    MarkCollider(*c);
  }
  for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
    reinterpret_cast<HingeJoint2D*>(edge->joint->GetUserData().pointer)->joint_ = nullptr;
    pendingJoints_ = pending_ = true;
  }
  world_->DestroyBody(body);
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D& rb) {
  if (!rb.body_) return;
  rb.body_->SetType(rb.bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                    : rb.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                 : b2_staticBody);
  // Box2D drops the body's contacts and finds them again only after the next step; finding
  // them now lets contacts that still hold carry on without an exit and a new enter.
  const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
  ApplyMass(rb);
}

void PhysicsWorld::SimulatedChanged(Rigidbody2D& rb) {
  if (!rb.body_ || rb.body_->IsEnabled() == rb.simulated_) return;
  rb.body_->SetEnabled(rb.simulated_);
  if (rb.simulated_) return;
  std::vector<PhysicsEvent> exits;
  for (Collider2D* c : std::vector<Collider2D*>(colliders_))
    if (c->rigidbody_ == &rb) tracker_->ClosePairsOf(*c, &exits);
  if (!exits.empty()) Deliver(exits);
}

void PhysicsWorld::MassChanged(Rigidbody2D& rb) { ApplyMass(rb); }

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  // The shapes give the distribution (density 1); the authored mass scales it.
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  if (data.mass > 0 && body->GetFixtureList()) {
    data.I *= rb.mass_ / data.mass;
  } else {
    data.I = 0;
    data.center.SetZero();
  }
  data.mass = rb.mass_;
  body->SetMassData(&data);
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::Register(Collider2D& c) {
  c.physics_ = this;
  colliders_.push_back(&c);
  MarkCollider(c);
}

void PhysicsWorld::MarkCollider(Collider2D& c) {
  if (c.physics_ != this) return;
  if (std::find(pendingColliders_.begin(), pendingColliders_.end(), &c) == pendingColliders_.end())
    pendingColliders_.push_back(&c);
  pending_ = true;
}

void PhysicsWorld::MarkSubtreeColliders(Rigidbody2D& rb) {
  for (Collider2D* c : rb.gameObject()->GetComponentsInChildren<Collider2D>()) MarkCollider(*c);
}

void PhysicsWorld::ShapeChanged(Collider2D& c) { MarkCollider(c); }

void PhysicsWorld::TriggerChanged(Collider2D& c) {
  // A trigger and a solid collider make different contacts: the old ones end now.
  DetachFixtures(c);
  MarkCollider(c);
  EndContactsNow(c);
}

void PhysicsWorld::Unregister(Collider2D& c) {
  DetachFixtures(c);
  if (c.staticBody_) {
    world_->DestroyBody(c.staticBody_);
    c.staticBody_ = nullptr;
    std::erase(staticColliders_, &c);
  }
  c.body_ = nullptr;
  c.attached_ = false;
  c.surfaceEffector_ = nullptr;
  std::erase(colliders_, &c);
  std::erase(pendingColliders_, &c);
  c.physics_ = nullptr;
  // The body's object still hears the exits of a child collider.
  EndContactsNow(c);
  if (!c.attached_) c.rigidbody_ = nullptr;
}

void PhysicsWorld::Forget(Collider2D& c) {
  for (std::vector<PhysicsEvent>* batch : delivering_)
    for (PhysicsEvent& e : *batch) {
      if (e.a == &c) e.a = nullptr;
      if (e.b == &c) e.b = nullptr;
    }
  tracker_->ClosePairsOf(c, nullptr);
  Unregister(c);
}

void PhysicsWorld::Attach(Collider2D& c) {
  Rigidbody2D* rb = c.NearestLiveBody();
  if (rb && !rb->body_) CreateBody(*rb);
  DetachFixtures(c);
  const Transform& t = *c.transform();
  if (rb) {
    if (c.staticBody_) {
      world_->DestroyBody(c.staticBody_);
      c.staticBody_ = nullptr;
      std::erase(staticColliders_, &c);
    }
    c.body_ = rb->body_;
    c.seenChange_ = t.changeCount() - rb->transform()->changeCount();
  } else {
    const Pose pose = PoseOf(t);
    if (!c.staticBody_) {
      b2BodyDef def;
      c.staticBody_ = world_->CreateBody(&def);
      staticColliders_.push_back(&c);
    }
    c.staticBody_->SetTransform(ToB2(pose.position), pose.angle);
    c.body_ = c.staticBody_;
    c.seenChange_ = t.changeCount();
  }
  c.rigidbody_ = rb;
  c.attached_ = true;
  c.seenScale_ = PlaneScaleOf(t);
  c.seenLayer_ = c.gameObject()->layer();
  CreateFixtures(c);
  LinkEffector(c);
  if (rb && std::find(pendingMass_.begin(), pendingMass_.end(), rb) == pendingMass_.end()) pendingMass_.push_back(rb);
  pending_ = pending_ || rb;
}

void PhysicsWorld::DetachFixtures(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  c.fixtures_.clear();
}

void PhysicsWorld::CreateFixtures(Collider2D& c) {
  std::vector<Collider2D::Shape> shapes;
  std::string problem = c.BuildShapes(shapes);
  const Pose bodyPose = PoseOf(c.rigidbody_ ? *c.rigidbody_->transform() : *c.transform());
  const glm::mat4 toBody = LocalToBody(*c.transform(), bodyPose);
  const float stretch = std::max(glm::length(glm::vec2(toBody[0])), glm::length(glm::vec2(toBody[1])));

  b2FixtureDef def;
  def.density = 1;
  def.friction = c.material_.friction;
  def.restitution = c.material_.bounciness;
  def.isSensor = c.isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  float smallest = std::numeric_limits<float>::infinity();
  for (const Collider2D::Shape& shape : shapes) {
    if (shape.points.empty()) {
      b2CircleShape circle;
      circle.m_p = ToB2(Apply(toBody, shape.center));
      circle.m_radius = shape.radius * stretch;
      if (!(circle.m_radius >= geometry::kLinearSlop)) continue;
      def.shape = &circle;
      c.fixtures_.push_back(c.body_->CreateFixture(&def));
      smallest = std::min(smallest, 2 * circle.m_radius);
      continue;
    }
    std::vector<glm::vec2> points;
    for (glm::vec2 p : shape.points) points.push_back(Apply(toBody, p));
    geometry::MakeCounterClockwise(points);
    if (!geometry::IsFixtureFriendly(points)) continue;
    std::vector<b2Vec2> vertices;
    glm::vec2 lo = points[0], hi = points[0];
    for (glm::vec2 p : points) {
      vertices.push_back(ToB2(p));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    b2PolygonShape polygon;
    polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
    def.shape = &polygon;
    c.fixtures_.push_back(c.body_->CreateFixture(&def));
    smallest = std::min({smallest, hi.x - lo.x, hi.y - lo.y});
  }
  c.sweepSize_ = smallest;
  if (problem.empty() && c.fixtures_.empty()) problem = "the shape is too small at the object's scale";
  if (problem.empty()) {
    c.problemReported_ = false;
  } else if (!c.problemReported_) {
    c.problemReported_ = true;
    LogWarning(Describe(c) + ": " + problem + "; the collider is left out of the physics");
  }
}

// ---------------------------------------------------------------- effectors and joints

void PhysicsWorld::LinkEffector(Collider2D& c) {
  c.surfaceEffector_ = nullptr;
  if (!c.usedByEffector_) return;
  for (SurfaceEffector2D* effector : c.gameObject()->GetComponents<SurfaceEffector2D>())
    if (effector->live()) c.surfaceEffector_ = effector;
}

void PhysicsWorld::EffectorChanged(SurfaceEffector2D& effector) {
  bool served = false;
  for (Collider2D* c : effector.gameObject()->GetComponents<Collider2D>()) {
    if (c->physics_ == this) LinkEffector(*c);
    served = served || c->usedByEffector();
  }
  if (effector.live() && !served)
    LogWarning(Describe(effector) + ": no collider on the object is marked usedByEffector, so it moves nothing");
}

void PhysicsWorld::Register(PointEffector2D& effector) { pointEffectors_.push_back(&effector); }

void PhysicsWorld::Unregister(PointEffector2D& effector) { std::erase(pointEffectors_, &effector); }

void PhysicsWorld::JointChanged(HingeJoint2D& joint) {
  DestroyJoint(joint);
  joint.physics_ = this;
  if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) joints_.push_back(&joint);
  pendingJoints_ = pending_ = true;
}

void PhysicsWorld::Unregister(HingeJoint2D& joint) {
  DestroyJoint(joint);
  std::erase(joints_, &joint);
  joint.physics_ = nullptr;
}

void PhysicsWorld::DestroyJoint(HingeJoint2D& joint) {
  if (!joint.joint_) return;
  world_->DestroyJoint(joint.joint_);
  joint.joint_ = nullptr;
}

void PhysicsWorld::TryCreateJoint(HingeJoint2D& joint) {
  Rigidbody2D* own = joint.GetComponent<Rigidbody2D>();
  if (!own || !own->body_) {
    if (!own && !joint.warnedNoBody_) {
      joint.warnedNoBody_ = true;
      LogWarning(Describe(joint) + ": needs a Rigidbody2D on its object; the joint is left out");
    }
    if (own) pendingJoints_ = pending_ = true;  // waits until its own body is in the world
    return;
  }
  Rigidbody2D* connected = joint.connectedBody_.get();
  if (connected && !connected->body_) {
    pendingJoints_ = pending_ = true;  // waits until the connected body is in the world
    return;
  }
  if (connected == own) {
    LogWarning(Describe(joint) + ": is connected to its own body; the joint is left out");
    return;
  }
  const Pose poseA = PoseOf(*own->transform());
  const Pose poseB = connected ? PoseOf(*connected->transform()) : Pose{{0, 0}, 0};
  const glm::vec2 worldAnchor(joint.transform()->TransformPoint(glm::vec3(joint.anchor_, 0)));
  if (joint.autoConfigure_)
    joint.connectedAnchor_ = connected ? glm::vec2(connected->transform()->InverseTransformPoint(glm::vec3(worldAnchor, 0)))
                                       : worldAnchor;
  const glm::vec2 worldConnected =
      connected ? glm::vec2(connected->transform()->TransformPoint(glm::vec3(joint.connectedAnchor_, 0))) : joint.connectedAnchor_;
  auto toLocal = [](const Pose& pose, glm::vec2 p) {
    const glm::vec2 d = p - pose.position;
    const float c = std::cos(pose.angle), s = std::sin(pose.angle);
    return b2Vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
  };
  b2RevoluteJointDef def;
  def.bodyA = own->body_;
  def.bodyB = connected ? connected->body_ : ground_;
  def.localAnchorA = toLocal(poseA, worldAnchor);
  def.localAnchorB = toLocal(poseB, worldConnected);
  def.referenceAngle = poseB.angle - poseA.angle;
  def.collideConnected = joint.enableCollision_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&joint);
  joint.joint_ = static_cast<b2RevoluteJoint*>(world_->CreateJoint(&def));
  joint.ApplyMotorAndLimits();
}

// ---------------------------------------------------------------- queries

const std::vector<Collider2D*>& PhysicsWorld::Overlap(const b2Shape& shape, const b2Transform& xf, int layerMask,
                                                     bool solidOnly) {
  ApplyPendingChanges();
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  FixtureCollector candidates(queryFixtures_);
  world_->QueryAABB(&candidates, box);
  overlapHits_.clear();
  for (b2Fixture* f : candidates.found) {
    Collider2D* c = ContactTracker::ColliderOf(f);
    if (!InMask(layerMask, c->gameObject()->layer())) continue;
    if (f->IsSensor() && (solidOnly || !queriesHitTriggers_)) continue;
    if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) overlapHits_.push_back(c);
  }
  SortByCreation(overlapHits_);
  return overlapHits_;
}

Collider2D* PhysicsWorld::OverlapPoint(glm::vec2 point, int layerMask) {
  ApplyPendingChanges();
  b2AABB box;
  box.lowerBound = ToB2(point);
  box.upperBound = ToB2(point);
  FixtureCollector candidates(queryFixtures_);
  world_->QueryAABB(&candidates, box);
  std::vector<Collider2D*> hits;
  for (b2Fixture* f : candidates.found) {
    Collider2D* c = ContactTracker::ColliderOf(f);
    if (!InMask(layerMask, c->gameObject()->layer()) || (f->IsSensor() && !queriesHitTriggers_)) continue;
    if (f->TestPoint(ToB2(point))) hits.push_back(c);
  }
  SortByCreation(hits);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(glm::vec2 center, float radius, int layerMask) {
  if (!(radius >= 0)) return {};
  b2CircleShape circle;
  circle.m_radius = radius;
  return Overlap(circle, b2Transform(ToB2(center), b2Rot(0)), layerMask, false);
}

int PhysicsWorld::OverlapCircleNonAlloc(glm::vec2 center, float radius, std::span<Collider2D*> results, int layerMask) {
  if (!(radius >= 0)) return 0;
  b2CircleShape circle;
  circle.m_radius = radius;
  const std::vector<Collider2D*>& hits = Overlap(circle, b2Transform(ToB2(center), b2Rot(0)), layerMask, false);
  const size_t n = std::min(results.size(), hits.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

Collider2D* PhysicsWorld::OverlapCircle(glm::vec2 center, float radius, int layerMask) {
  const std::vector<Collider2D*> hits = OverlapCircleAll(center, radius, layerMask);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angleDegrees, int layerMask) {
  if (!(size.x > 0 && size.y > 0)) return {};
  b2PolygonShape box;
  box.SetAsBox(size.x / 2, size.y / 2);
  return Overlap(box, b2Transform(ToB2(center), b2Rot(glm::radians(angleDegrees))), layerMask, false);
}

Collider2D* PhysicsWorld::OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees, int layerMask) {
  const std::vector<Collider2D*> hits = OverlapBoxAll(center, size, angleDegrees, layerMask);
  return hits.empty() ? nullptr : hits.front();
}

RaycastHit2D PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
  ApplyPendingChanges();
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
      hit = {c, c->attachedRigidbody(), ToGlm(point), ToGlm(normal), 0, fraction};
      return fraction;  // only nearer hits from now on
    }
    RaycastHit2D hit;

   private:
    int mask_;
    bool hitTriggers_;
  } nearest(layerMask, queriesHitTriggers_);
  world_->RayCast(&nearest, ToB2(origin), ToB2(end));
  nearest.hit.distance = nearest.hit.fraction * distance;
  return nearest.hit;
}

Rigidbody2D* PhysicsWorld::PushBodyAt(glm::vec2 point, float radius, glm::vec2 force, int layerMask) {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.f);
  for (Collider2D* c : Overlap(circle, b2Transform(ToB2(point), b2Rot(0)), layerMask, true)) {
    Rigidbody2D* rb = c->rigidbody_;
    if (!rb || !rb->body_ || rb->body_->GetType() != b2_dynamicBody) continue;
    rb->AddForceAtPosition(force, point);
    return rb;
  }
  return nullptr;
}

}  // namespace engine
