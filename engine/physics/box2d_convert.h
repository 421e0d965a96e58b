#pragma once
// Inside the physics bridge: conversions between the engine's vectors and transforms and
// Box2D's. Only the physics sources include this (it pulls in Box2D).
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::box2d {

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(b2Vec2 v) { return {v.x, v.y}; }

// Box2D asserts (and so aborts) on values that are not finite, and its float arithmetic breaks
// down far from the origin; nothing the game builds comes near this distance.
inline constexpr float kFarthest = 1e6f;

// A value Box2D takes: finite and within ±limit (NaN fails every comparison).
inline bool IsUsable(float v, float limit = kFarthest) { return v >= -limit && v <= limit; }
inline bool IsUsable(glm::vec2 v) { return IsUsable(v.x) && IsUsable(v.y); }

// The nearest value Box2D takes: clamped to ±limit, NaN read as 0.
inline float Usable(float v, float limit = kFarthest) { return std::isnan(v) ? 0.f : std::clamp(v, -limit, limit); }

// The plane pose of a transform: world position and the angle of its x axis (radians). A
// transform out of Box2D's reach (a position beyond kFarthest, a rotation that is not finite)
// gives the nearest pose Box2D takes, and says so in `outOfReach`.
struct Pose {
  glm::vec2 position;
  float angle;
  bool outOfReach = false;
};

inline Pose PoseOf(const Transform& t) {
  const glm::vec3 p = t.position();
  const glm::vec3 x = t.rotation() * glm::vec3(1, 0, 0);
  const float angle = std::atan2(x.y, x.x);
  Pose pose{{Usable(p.x), Usable(p.y)}, std::isfinite(angle) ? angle : 0.f};
  pose.outOfReach = !IsUsable(glm::vec2(p.x, p.y)) || !std::isfinite(angle);
  return pose;
}

inline glm::vec2 PlaneScaleOf(const Transform& t) {
  const glm::vec3 s = t.lossyScale();
  return {s.x, s.y};
}

inline b2BodyType BodyTypeOf(RigidbodyType2D type) {
  return type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
         : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                              : b2_staticBody;
}

// How warnings name a physics component: its object's path and its type.
inline std::string Describe(const Component& c) { return "'" + c.transform()->Path() + "' (" + c.TypeName() + ")"; }

}  // namespace engine::box2d
