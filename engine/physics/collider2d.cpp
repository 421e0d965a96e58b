/*
 * Holds the settings common to the collider shapes and passes their changes on to the
 * PhysicsScene. Enabling registers the collider there and disabling unregisters it; `physics_`
 * starts null, and without it the setters just store their value. The contact queries read
 * `pairs_`, while OverlapPoint tests `fixtures_`.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/physics_layers.h"
#include "engine/core/world.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

Collider2D::~Collider2D() {
  if (physics_) physics_->Forget(*this);
}

void Collider2D::Visit(FieldVisitor& v) {
  Behaviour::Visit(v);
  v.Field("isTrigger", isTrigger_);
  v.Field("usedByEffector", usedByEffector_);
  v.Field("offset", offset_);
  v.Field("sharedMaterial", material_);
}

void Collider2D::OnEnable() { PhysicsScene::Of(*gameObject()->world()).Register(*this); }

void Collider2D::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

void Collider2D::SetIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  if (physics_) physics_->TriggerChanged(*this);
}

void Collider2D::SetUsedByEffector(bool value) {
  usedByEffector_ = value;
  ShapeChanged();
}

void Collider2D::SetOffset(glm::vec2 value) {
  offset_ = value;
  ShapeChanged();
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
  material_ = material;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  if (physics_) physics_->ShapeChanged(*this);
}

Rigidbody2D* Collider2D::NearestLiveBody() const {
  // The search starts at this object, so a body here wins over one on a parent. A body that is not
  // live is passed over and the walk goes on upwards.
  for (const Transform* t = transform(); t; t = t->parent())
    if (Rigidbody2D* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->live()) return rb;
  return nullptr;
}

// `attached_` tells a static collider, whose null `rigidbody_` is the answer, from one not
// attached yet, which has to search now.
Rigidbody2D* Collider2D::attachedRigidbody() const { return attached_ ? rigidbody_ : NearestLiveBody(); }

std::vector<Collider2D*> Collider2D::GetContacts() const {
  std::vector<Collider2D*> touching;
  // A listed pair may hold no contact at the moment, and then it does not count as touching.
  for (const ContactPair* pair : pairs_)
    if (!pair->contacts.empty()) touching.push_back(pair->a == this ? pair->b : pair->a);
  std::sort(touching.begin(), touching.end(),
            [](const Collider2D* x, const Collider2D* y) { return x->GetInstanceID() < y->GetInstanceID(); });
  return touching;
}

int Collider2D::GetContacts(std::span<Collider2D*> results) const {
  const std::vector<Collider2D*> touching = GetContacts();
  const size_t n = std::min(results.size(), touching.size());
  std::copy_n(touching.begin(), n, results.begin());
  return static_cast<int>(n);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return std::any_of(pairs_.begin(), pairs_.end(), [&](const ContactPair* pair) {
    return !pair->contacts.empty() && (pair->a == &other || pair->b == &other);
  });
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  return std::any_of(pairs_.begin(), pairs_.end(), [&](const ContactPair* pair) {
    const Collider2D* other = pair->a == this ? pair->b : pair->a;
    // Layer 4 against mask 16: 16 >> 4 leaves bit 0 set, a match. The default mask -1 has every
    // bit set.
    return !pair->contacts.empty() &&
           ((static_cast<uint32_t>(layerMask) >> PhysicsLayers::Clamp(other->gameObject()->layer())) & 1u);
  });
}

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) const {
  // Fixtures can lag behind the setters, so waiting changes go in before the test.
  if (physics_) physics_->ApplyPendingChanges();
  return std::any_of(fixtures_.begin(), fixtures_.end(),
                     [&](const b2Fixture* f) { return f->TestPoint(b2Vec2(worldPoint.x, worldPoint.y)); });
}

}  // namespace engine
