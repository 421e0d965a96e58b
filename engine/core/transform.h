#pragma once
// Position, rotation and scale of a game object, relative to its parent; and the hierarchy.
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace engine {

class Transform final : public Component {
  PARABOLA_COMPONENT(Transform, Component)

  void Visit(FieldVisitor& v) override;

  // Local values, relative to the parent.
  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);
  // Euler angles in degrees, applied z, then x, then y; read back in [0, 360).
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World values.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  void Translate(const glm::vec3& delta);  // in world space
  void Rotate(const glm::vec3& eulerDegrees);  // in local space

  // Hierarchy.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A descendant by name or by slash-separated path of names ("Dynamic/Cup"), active or not.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;
  // Path of names from the root ("Canvas/GameUI/LevelText").
  std::string Path() const;

  // Increases whenever this transform or one above it is moved by code; physics uses it to tell
  // which bodies to carry to their transforms before a step.
  uint64_t changeCount() const;

 private:
  friend class GameObject;
  friend class World;
  void Touch() {
    ++changes_;
    MarkWorldStale();
  }
  // This transform's world values and those of everything below it need computing again.
  // A stale transform's descendants are all stale, so the walk stops at the first one.
  void MarkWorldStale();
  // Computes the world values if they are stale (and those above it that are).
  void RefreshWorld() const;

  glm::vec3 localPosition_{0, 0, 0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t changes_ = 0;
  // World values, kept until this transform or one above it changes: reading them is then
  // O(1) instead of a walk up the parent chain.
  mutable glm::mat4 worldMatrix_{1};
  mutable glm::quat worldRotation_{1, 0, 0, 0};
  mutable glm::vec3 worldScale_{1, 1, 1};
  mutable bool worldStale_ = true;
};

// Euler helpers in degrees with the engine's order (z, then x, then y).
glm::quat QuaternionFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuaternion(const glm::quat& q);

}  // namespace engine
