#pragma once
// What a collision callback receives: the other collider, its object and body, the points of
// contact and the relative velocity. A Collision2D is valid during the callback only.
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Collider2D;
class GameObject;
class ContactTracker;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  glm::vec2 point{0, 0};   // world position
  glm::vec2 normal{0, 0};  // unit, pointing from the other collider towards the receiver's
  float separation = 0;    // negative while the shapes overlap
};

class Collision2D {
 public:
  // The other side: its collider, its body (null when static) and its object (the body's
  // object when it has a body, else the collider's).
  Collider2D* collider() const { return other_; }
  Rigidbody2D* rigidbody() const;
  GameObject* gameObject() const;
  Transform* transform() const;
  // The receiving side.
  Collider2D* otherCollider() const { return own_; }
  Rigidbody2D* otherRigidbody() const;

  // Velocity of the other body relative to the receiver's; for an enter, as it was just before
  // the bodies met.
  glm::vec2 relativeVelocity() const { return relativeVelocity_; }

  // The contact points as they are after the step (empty once the contact has ended).
  const std::vector<ContactPoint2D>& contacts() const;
  int contactCount() const { return static_cast<int>(contacts().size()); }
  ContactPoint2D GetContact(int index) const;

 private:
  friend class ContactDispatcher;  // the only maker, during a callback
  Collision2D(const ContactTracker& contacts, Collider2D& own, Collider2D& other, glm::vec2 relativeVelocity);

  const ContactTracker* tracker_;
  Collider2D* own_;
  Collider2D* other_;
  glm::vec2 relativeVelocity_;
  mutable std::vector<ContactPoint2D> contacts_;
  mutable bool contactsRead_ = false;
};

}  // namespace engine
