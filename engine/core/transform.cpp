/*
 * Keeps each object's placement as local values and derives the world values from the parent chain
 * on demand. Setters write a local value, count the change and mark the transform and its
 * descendants stale; the next world read recomputes what is stale, from the top down, and keeps
 * it. World-space setters convert into the parent's space and go through the local ones. Relinking
 * itself is left to the world's Attach, around which SetParent saves and restores the world
 * placement.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

PARABOLA_REGISTER_COMPONENT(Transform)

namespace {
// fmod keeps the sign of its input, so -90 stays -90 and becomes 270 after the added turn; 725
// gives 5.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d < 0) d += 360.f;
  // Values a hair under 360 read as 0, as they would after a round trip through a quaternion.
  return d >= 359.9999f ? 0.f : d;
}
}  // namespace

glm::quat QuaternionFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // z first, then x, then y: q = qy * qx * qz
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 EulerFromQuaternion(const glm::quat& q) {
  float y = 0, x = 0, z = 0;
  // The extraction order must match the product in QuaternionFromEuler, or angles would not
  // survive a round trip.
  glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::Visit(FieldVisitor& v) {
  v.Field("position", localPosition_);
  v.Field("rotation", localRotation_);
  v.Field("scale", localScale_);
  MarkWorldStale();  // a loader or a copy may have written the fields
}

void Transform::MarkWorldStale() {
  if (worldStale_) return;
  worldStale_ = true;
  for (Transform* child : children_) child->MarkWorldStale();
}

void Transform::RefreshWorld() const {
  if (!worldStale_) return;
  // The same products, in the same order, as walking the chain on every read.
  const glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1), localScale_);
  if (parent_) {
    // The parent is refreshed first. A fresh child under a stale parent would break the rule that
    // lets MarkWorldStale stop early, and later moves would not reach that child.
    parent_->RefreshWorld();
    worldMatrix_ = parent_->worldMatrix_ * local;
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    // Scales multiply per axis and ignore rotation, so under a rotated, unevenly scaled parent
    // this can differ from the scale held in the matrix.
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    worldMatrix_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldStale_ = false;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  Touch();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  Touch();
}
glm::vec3 Transform::localEulerAngles() const { return EulerFromQuaternion(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuaternionFromEuler(degrees)); }

glm::mat4 Transform::localToWorldMatrix() const {
  RefreshWorld();
  return worldMatrix_;
}
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// Goes through the parent's matrix only, so this transform's own cached values are neither needed
// nor refreshed.
glm::vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
glm::quat Transform::rotation() const {
  RefreshWorld();
  return worldRotation_;
}
void Transform::SetRotation(const glm::quat& q) {
  // World rotation is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
glm::vec3 Transform::eulerAngles() const { return EulerFromQuaternion(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }
glm::vec3 Transform::lossyScale() const {
  RefreshWorld();
  return worldScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
void Transform::Translate(const glm::vec3& delta) { SetPosition(position() + delta); }
void Transform::Rotate(const glm::vec3& eulerDegrees) {
  // Multiplying on the right turns about the object's own axes; on the left it would turn about
  // the parent's.
  SetLocalRotation(localRotation_ * QuaternionFromEuler(eulerDegrees));
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Each part takes the first child with that name and does not go back: with two children named
// "Dynamic", only the first is searched for "Cup". An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

// A root's index is its place in the world's root list; an object not yet attached gives -1.
int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  const auto& roots = gameObject()->world()->roots();
  auto it = std::find(roots.begin(), roots.end(), gameObject());
  return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts places after removal: moving A to 1 in A, B, C leaves B, C and then gives B,
  // A, C. Clamping to the shortened size lets a large index mean last.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

std::string Transform::Path() const {
  std::string path = gameObject()->name();
  for (const Transform* t = parent_; t; t = t->parent_) path = t->gameObject()->name() + "/" + path;
  return path;
}

uint64_t Transform::changeCount() const { return changes_ + (parent_ ? parent_->changeCount() : 0); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // IsChildOf counts the transform itself, so this refuses both self-parenting and a cycle through
  // a descendant.
  if (parent == parent_ || (parent && parent->IsChildOf(this))) return;
  // World values must be read before Attach, which changes the parent they are computed from.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  gameObject()->world()->Attach(gameObject(), parent);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
    // Undoes the parent's scale: world 6 under a parent of 2 gives 3, under -2 gives -3. The floor
    // avoids dividing by zero, and a zero parent axis yields a zero local scale.
    SetLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale));
  }
  // Attach marks the values stale but does not raise the change count, so this is needed even when
  // the local values are kept.
  Touch();
}

}  // namespace engine
