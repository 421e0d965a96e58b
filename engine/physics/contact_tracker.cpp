/*
 * Turns Box2D's contact callbacks into per-pair records, and the records into events. During a
 * step BeginContact and EndContact add and remove fixture contacts on a pair's record;
 * CollectStepEvents reads what is left, so it runs after the step. open_ owns the records, sorted
 * by key, and both colliders' pairs_ lists point at them, which is where Find looks. Retire
 * unlinks a record from both lists and moves it to spare_. The enteredA and enteredB flags choose
 * between Enter, Stay and Exit; this code clears them but does not set them.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/core/physics_layers.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/surface_effector2d.h"

namespace engine {

// Puts the lower id first: ids 9 and 4 give {4, 9} in either argument order, so a pair has one
// key.
PairKey ContactTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
  const uint64_t ia = a.GetInstanceID(), ib = b.GetInstanceID();
  return ia < ib ? PairKey{ia, ib} : PairKey{ib, ia};
}

// Casts back the pointer CreateFixtures stores in the user data. Callers use the result without a
// null check, so a fixture in this world must carry one.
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
  // Fixture order is Box2D's choice; the swap makes `a` the lower id, matching key.first and
  // fixing the sign of relative velocities.
  if (cb->GetInstanceID() < ca->GetInstanceID()) std::swap(ca, cb);
  ContactPair* pair = Find(*ca, *cb);
  if (!pair) {
    std::unique_ptr<ContactPair> record;
    if (spare_.empty()) {
      record = std::make_unique<ContactPair>();
    } else {
      record = std::move(spare_.back());
      spare_.pop_back();
    }
    pair = record.get();
    pair->key = KeyOf(*ca, *cb);
    pair->a = ca;
    pair->b = cb;
    pair->trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    ca->pairs_.push_back(pair);
    cb->pairs_.push_back(pair);
    // Inserting at Slot keeps open_ sorted for the binary search. Only the owning pointer moves,
    // so `pair` and the colliders' lists stay valid.
    open_.insert(Slot(pair->key), std::move(record));
  }
  // Velocities here are from before the solver acts on this contact.
  if (pair->contacts.empty()) pair->enterRelativeVelocity = RelativeVelocity(*ca, *cb);
  pair->contacts.push_back(contact);
}

// An emptied record stays open until CollectStepEvents, so a pair that parts and touches again
// within one step gets a Stay, not an Exit and an Enter.
void ContactTracker::EndContact(b2Contact* contact) {
  if (ContactPair* pair = Find(*ColliderOf(contact->GetFixtureA()), *ColliderOf(contact->GetFixtureB())))
    std::erase(pair->contacts, contact);
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  // A surface effector's speed is along the contact's tangent, which turns with the contact
  // normal; the normal points from fixture A to fixture B, so swapping the fixtures flips both
  // the tangent and the relative velocity, and the same value carries the body the same way.
  for (const b2Fixture* f : {contact->GetFixtureA(), contact->GetFixtureB()}) {
    const SurfaceEffector2D* effector = ColliderOf(f)->surfaceEffector_;
    // With active effectors on both colliders, fixture B's speed is set last and wins.
    if (effector && effector->isActiveAndEnabled()) contact->SetTangentSpeed(effector->speed());
  }
}

// Compares the seenLayer_ values held by the colliders. Box2D asks when it creates a contact or
// refilters one, so a changed value does not affect an existing contact until then.
bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  return PhysicsLayers::Global().Collides(ColliderOf(fixtureA)->seenLayer_, ColliderOf(fixtureB)->seenLayer_);
}

PhysicsEvent& ContactTracker::Push(std::vector<PhysicsEvent>& out, const ContactPair& pair, PhysicsEvent::Kind kind) {
  PhysicsEvent& e = out.emplace_back();
  e.kind = kind;
  e.trigger = pair.trigger;
  e.a = pair.a;
  e.b = pair.b;
  e.key = pair.key;
  // An Enter needs the velocity saved at first touch, because by now the solver has changed it;
  // Stay and Exit use the current one.
  e.relativeVelocity = kind == PhysicsEvent::Kind::Enter ? pair.enterRelativeVelocity : RelativeVelocity(*pair.a, *pair.b);
  return e;
}

void ContactTracker::CollectStepEvents(std::vector<PhysicsEvent>& out) {
  using Kind = PhysicsEvent::Kind;
  const size_t first = out.size();
  // Open pairs move down over the closed ones, keeping their order.
  size_t kept = 0;
  for (size_t i = 0; i < open_.size(); ++i) {
    ContactPair& pair = *open_[i];
    const bool entered = pair.enteredA || pair.enteredB;
    if (!pair.contacts.empty()) {
      // Without either entered flag the pair yields Enter again, even if it was already open in an
      // earlier step.
      Push(out, pair, entered ? Kind::Stay : Kind::Enter).pair = &pair;
      if (kept != i) open_[kept] = std::move(open_[i]);
      ++kept;
      continue;
    }
    if (entered) {
      PhysicsEvent& exit = Push(out, pair, Kind::Exit);
      exit.toA = pair.enteredA;
      exit.toB = pair.enteredB;
    } else {
      // Touched and parted within the step: both messages, in order.
      Push(out, pair, Kind::Enter).transient = true;
      Push(out, pair, Kind::Exit).transient = true;
    }
    // Comes after the pushes, since Retire nulls the a and b that Push reads.
    Retire(std::move(open_[i]));
  }
  // Drops the emptied tail: with A, B, C open and B closed, C moves to index 1 and the size
  // becomes 2.
  open_.resize(kept);
  // Stamped after the loop so that this step's own closings do not count: if closed_ goes from 7
  // to 8 midway, events pushed earlier also get 8 and PairOf can still use their pointers.
  for (size_t i = first; i < out.size(); ++i) out[i].closedBefore = closed_;
}

void ContactTracker::ClosePairsOf(Collider2D& collider, std::vector<PhysicsEvent>* exits) {
  // Retiring a pair takes it off the collider's list.
  while (!collider.pairs_.empty()) {
    ContactPair* pair = collider.pairs_.front();
    if (exits && (pair->enteredA || pair->enteredB)) {
      PhysicsEvent& exit = Push(*exits, *pair, PhysicsEvent::Kind::Exit);
      exit.toA = pair->enteredA;
      exit.toB = pair->enteredB;
    }
    const auto at = Slot(pair->key);
    // Retire leaves open_ alone, so `at` remains valid. The null it leaves must be erased before
    // the next Slot call, whose comparison dereferences the entries.
    Retire(std::move(*at));
    open_.erase(at);
  }
}

ContactTracker::PairList::iterator ContactTracker::Slot(const PairKey& key) {
  return std::lower_bound(open_.begin(), open_.end(), key,
                          [](const std::unique_ptr<ContactPair>& p, const PairKey& k) { return p->key < k; });
}

void ContactTracker::Retire(std::unique_ptr<ContactPair> pair) {
  std::erase(pair->a->pairs_, pair.get());
  std::erase(pair->b->pairs_, pair.get());
  // Invalidates the pair pointers in events already collected, as this record may soon serve
  // another pair.
  ++closed_;
  pair->a = pair->b = nullptr;
  pair->contacts.clear();
  pair->enterRelativeVelocity = {0, 0};
  pair->trigger = pair->enteredA = pair->enteredB = false;
  spare_.push_back(std::move(pair));
}

ContactPair* ContactTracker::PairOf(const PhysicsEvent& event) {
  if (event.pair && event.closedBefore == closed_) return event.pair;
  // Some pair has closed since, or the event never had a pointer, so the pair is looked up again
  // by its colliders.
  return event.a && event.b ? Find(*event.a, *event.b) : nullptr;
}

// Relies on each open pair being in both colliders' lists: for a floor with 200 pairs and a ball
// with 2, the ball's 2 are searched.
ContactPair* ContactTracker::Find(const Collider2D& a, const Collider2D& b) {
  const bool aFewer = a.pairs_.size() <= b.pairs_.size();
  const Collider2D& fewer = aFewer ? a : b;
  const Collider2D* other = aFewer ? &b : &a;
  for (ContactPair* pair : fewer.pairs_)
    if (pair->a == other || pair->b == other) return pair;
  return nullptr;
}

void ContactTracker::ContactPointsOf(const Collider2D& own, const Collider2D& other, std::vector<ContactPoint2D>& out) const {
  const ContactPair* pair = Find(own, other);
  if (!pair) return;
  for (b2Contact* contact : pair->contacts) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B; ours points at the receiver.
    const bool ownIsA = ColliderOf(contact->GetFixtureA()) == &own;
    const glm::vec2 normal = ownIsA ? -box2d::ToGlm(manifold.normal) : box2d::ToGlm(manifold.normal);
    // Appends without clearing `out`. A sensor contact has a pointCount of 0, so trigger pairs add
    // no points.
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
      out.push_back({box2d::ToGlm(manifold.points[i]), normal, manifold.separations[i]});
  }
}

}  // namespace engine
