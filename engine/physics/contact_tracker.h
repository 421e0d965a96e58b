#pragma once
// Inside the physics bridge: listens to Box2D's contact reports and keeps one record per pair
// of touching colliders (a polygon of several convex pieces still makes one pair). After each
// step the records turn into enter, stay and exit events. Box2D calls in while its world is
// locked, so nothing here calls game code.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Collider2D;
struct ContactPoint2D;

using PairKey = std::pair<uint64_t, uint64_t>;

struct ContactPair {
  PairKey key{0, 0};        // the instance ids of a and b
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

struct PhysicsEvent {
  enum class Kind : uint8_t { Enter, Stay, Exit };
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

  // The open pair of two colliders, found among the pairs of the one that has fewer.
  static ContactPair* Find(const Collider2D& a, const Collider2D& b);
  // The event's pair if it is still open, else null.
  ContactPair* PairOf(const PhysicsEvent& event);
  // Contact points of the pair as seen by `own` (normals towards it).
  void ContactPointsOf(const Collider2D& own, const Collider2D& other, std::vector<ContactPoint2D>& out) const;

 private:
  using PairList = std::vector<std::unique_ptr<ContactPair>>;
  // Where the pair of `key` is, or would go, in open_.
  PairList::iterator Slot(const PairKey& key);
  // Unlinks a pair from its colliders and keeps the record for reuse; the caller takes it out
  // of open_.
  void Retire(std::unique_ptr<ContactPair> pair);
  // Appends the pair's event, made in place.
  static PhysicsEvent& Push(std::vector<PhysicsEvent>& out, const ContactPair& pair, PhysicsEvent::Kind kind);

  PairList open_;         // ascending by key
  PairList spare_;        // closed records, their buffers kept
  uint64_t closed_ = 0;   // pairs closed so far
};

}  // namespace engine
