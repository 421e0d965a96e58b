#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/surface_effector2d.h"

namespace engine {

PairKey ContactTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
  const uint64_t ia = a.GetInstanceID(), ib = b.GetInstanceID();
  return ia < ib ? PairKey{ia, ib} : PairKey{ib, ia};
}

Collider2D* ContactTracker::ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

glm::vec2 ContactTracker::RelativeVelocity(const Collider2D& a, const Collider2D& b) {
  auto velocityOf = [](const Collider2D& c) {
    return c.body_ ? c.body_->GetLinearVelocity() : b2Vec2(0, 0);
  };
  const b2Vec2 v = velocityOf(b) - velocityOf(a);
  return {v.x, v.y};
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider2D* ca = ColliderOf(contact->GetFixtureA());
  Collider2D* cb = ColliderOf(contact->GetFixtureB());
  if (cb->GetInstanceID() < ca->GetInstanceID()) std::swap(ca, cb);
  ContactPair& pair = pairs_[KeyOf(*ca, *cb)];
  if (!pair.a) {
    pair.a = ca;
    pair.b = cb;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    ca->pairs_.push_back(&pair);
    cb->pairs_.push_back(&pair);
  }
  // Velocities here are from before the solver acts on this contact.
  if (pair.contacts.empty()) pair.enterRelativeVelocity = RelativeVelocity(*ca, *cb);
  pair.contacts.push_back(contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
  auto it = pairs_.find(KeyOf(*ColliderOf(contact->GetFixtureA()), *ColliderOf(contact->GetFixtureB())));
  if (it != pairs_.end()) std::erase(it->second.contacts, contact);
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  // A surface effector's speed is along the contact's tangent, which turns with the contact
  // normal; the normal points from fixture A to fixture B, so swapping the fixtures flips both
  // the tangent and the relative velocity, and the same value carries the body the same way.
  for (const b2Fixture* f : {contact->GetFixtureA(), contact->GetFixtureB()}) {
    const SurfaceEffector2D* effector = ColliderOf(f)->surfaceEffector_;
    if (effector && effector->isActiveAndEnabled()) contact->SetTangentSpeed(effector->speed());
  }
}

bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  return PhysicsLayers::Global().Collides(ColliderOf(fixtureA)->seenLayer_, ColliderOf(fixtureB)->seenLayer_);
}

PhysicsEvent ContactTracker::EventOf(const ContactPair& pair, PhysicsEvent::Kind kind) {
  PhysicsEvent e;
  e.kind = kind;
  e.trigger = pair.trigger;
  e.a = pair.a;
  e.b = pair.b;
  e.key = KeyOf(*pair.a, *pair.b);
  e.relativeVelocity = kind == PhysicsEvent::Kind::Enter ? pair.enterRelativeVelocity : RelativeVelocity(*pair.a, *pair.b);
  return e;
}

void ContactTracker::CollectStepEvents(std::vector<PhysicsEvent>& out) {
  using Kind = PhysicsEvent::Kind;
  const size_t first = out.size();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    ContactPair& pair = it->second;
    const bool entered = pair.enteredA || pair.enteredB;
    if (!pair.contacts.empty()) {
      out.push_back(EventOf(pair, entered ? Kind::Stay : Kind::Enter));
      out.back().pair = &pair;
      ++it;
      continue;
    }
    if (entered) {
      PhysicsEvent exit = EventOf(pair, Kind::Exit);
      exit.toA = pair.enteredA;
      exit.toB = pair.enteredB;
      out.push_back(exit);
    } else {
      // Touched and parted within the step: both messages, in order.
      PhysicsEvent enter = EventOf(pair, Kind::Enter);
      enter.transient = true;
      out.push_back(enter);
      PhysicsEvent exit = EventOf(pair, Kind::Exit);
      exit.transient = true;
      out.push_back(exit);
    }
    it = Close(it);
  }
  for (size_t i = first; i < out.size(); ++i) out[i].closedBefore = closed_;
}

void ContactTracker::ClosePairsOf(Collider2D& collider, std::vector<PhysicsEvent>* exits) {
  const std::vector<ContactPair*> pairs = collider.pairs_;
  for (ContactPair* pair : pairs) {
    if (exits && (pair->enteredA || pair->enteredB)) {
      PhysicsEvent exit = EventOf(*pair, PhysicsEvent::Kind::Exit);
      exit.toA = pair->enteredA;
      exit.toB = pair->enteredB;
      exits->push_back(exit);
    }
    Close(pairs_.find(KeyOf(*pair->a, *pair->b)));
  }
}

ContactTracker::PairMap::iterator ContactTracker::Close(PairMap::iterator it) {
  ContactPair* pair = &it->second;
  std::erase(pair->a->pairs_, pair);
  std::erase(pair->b->pairs_, pair);
  ++closed_;
  return pairs_.erase(it);
}

ContactPair* ContactTracker::PairOf(const PhysicsEvent& event) {
  if (event.pair && event.closedBefore == closed_) return event.pair;
  return Find(event.key);
}

ContactPair* ContactTracker::Find(const PairKey& key) {
  auto it = pairs_.find(key);
  return it == pairs_.end() ? nullptr : &it->second;
}

ContactPair* ContactTracker::Find(const Collider2D& a, const Collider2D& b) { return Find(KeyOf(a, b)); }

const ContactPair* ContactTracker::Find(const Collider2D& a, const Collider2D& b) const {
  auto it = pairs_.find(KeyOf(a, b));
  return it == pairs_.end() ? nullptr : &it->second;
}

bool ContactTracker::HasTouchingPair(const Collider2D& a, const Collider2D& b) const {
  const ContactPair* pair = Find(a, b);
  return pair && !pair->contacts.empty();
}

}  // namespace engine
