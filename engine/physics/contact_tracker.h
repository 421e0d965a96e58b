#pragma once
// Inside the physics bridge: listens to Box2D's contact reports and keeps one record per pair
// of touching colliders (a polygon of several convex pieces still makes one pair). After each
// step the records turn into enter, stay and exit events. Box2D calls in while its world is
// locked, so nothing here calls game code.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Collider2D;

struct ContactPair {
  Collider2D* a = nullptr;  // the collider made first
  Collider2D* b = nullptr;
  std::vector<b2Contact*> contacts;       // touching fixture contacts
  glm::vec2 enterRelativeVelocity{0, 0};  // of b's body relative to a's, when the first touch began
  bool trigger = false;
  // Whether each side has been given its enter (a pair closed half-way through delivering its
  // enter owes the exit only to the side that saw the enter).
  bool enteredA = false;
  bool enteredB = false;
};

using PairKey = std::pair<uint64_t, uint64_t>;

struct PhysicsEvent {
  enum class Kind { Enter, Stay, Exit };
  Kind kind = Kind::Enter;
  bool trigger = false;
  bool transient = false;  // began and ended within one step: no pair record remains
  bool toA = true;         // which sides an exit goes to
  bool toB = true;
  Collider2D* a = nullptr;  // null once the collider is gone
  Collider2D* b = nullptr;
  PairKey key{0, 0};
  glm::vec2 relativeVelocity{0, 0};  // of b relative to a
  // The pair record, trusted only while no pair has been closed since `closedBefore`.
  ContactPair* pair = nullptr;
  uint64_t closedBefore = 0;
};

class ContactTracker final : public b2ContactListener, public b2ContactFilter {
 public:
  static PairKey KeyOf(const Collider2D& a, const Collider2D& b);
  static Collider2D* ColliderOf(const b2Fixture* fixture);
  // Velocity of b's body relative to a's (zero for a side without a body).
  static glm::vec2 RelativeVelocity(const Collider2D& a, const Collider2D& b);

  // Box2D's reports.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

  // After a step: one event per pair, in ascending pair order; pairs left without contacts
  // are closed.
  void CollectStepEvents(std::vector<PhysicsEvent>& out);
  // Closes every pair of `collider` now; exits for the pairs whose enter was delivered go to
  // `exits` (null: silently).
  void ClosePairsOf(Collider2D& collider, std::vector<PhysicsEvent>* exits);

  ContactPair* Find(const Collider2D& a, const Collider2D& b);
  const ContactPair* Find(const Collider2D& a, const Collider2D& b) const;
  ContactPair* Find(const PairKey& key);
  // The event's pair if it is still open, else null.
  ContactPair* PairOf(const PhysicsEvent& event);
  bool HasTouchingPair(const Collider2D& a, const Collider2D& b) const;

 private:
  using PairMap = std::map<PairKey, ContactPair>;
  PairMap::iterator Close(PairMap::iterator it);
  static PhysicsEvent EventOf(const ContactPair& pair, PhysicsEvent::Kind kind);

  PairMap pairs_;
  uint64_t closed_ = 0;  // pairs closed so far
};

}  // namespace engine
