/*
 * Gives a callback its view of one contact from the receiver's side. The plain accessors answer
 * for `other_`, those with "other" in their name for `own_`. Contact points are fetched from the
 * tracker on first use and then kept, so callbacks that ignore them cost no lookup.
 */
#include "engine/physics/collision2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

Collision2D::Collision2D(const ContactTracker& contacts, Collider2D& own, Collider2D& other, glm::vec2 relativeVelocity)
    : tracker_(&contacts), own_(&own), other_(&other), relativeVelocity_(relativeVelocity) {}

Rigidbody2D* Collision2D::rigidbody() const { return other_->attachedRigidbody(); }

Rigidbody2D* Collision2D::otherRigidbody() const { return own_->attachedRigidbody(); }

GameObject* Collision2D::gameObject() const {
  Rigidbody2D* body = rigidbody();
  return body ? body->gameObject() : other_->gameObject();
}

Transform* Collision2D::transform() const { return gameObject()->transform(); }

const std::vector<ContactPoint2D>& Collision2D::contacts() const {
  if (!contactsRead_) {
    // Set apart from the vector, so an empty result is remembered too.
    contactsRead_ = true;
    tracker_->ContactPointsOf(*own_, *other_, contacts_);
  }
  return contacts_;
}

ContactPoint2D Collision2D::GetContact(int index) const {
  const auto& all = contacts();
  // A negative or too large index gives a zeroed point.
  return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)] : ContactPoint2D{};
}

}  // namespace engine
