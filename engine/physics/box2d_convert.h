#pragma once
// Inside the physics bridge: conversions between the engine's vectors and transforms and
// Box2D's. Only the physics sources include this (it pulls in Box2D).
#include <box2d/box2d.h>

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

// The plane pose of a transform: world position and the angle of its x axis (radians).
struct Pose {
  glm::vec2 position;
  float angle;
};

inline Pose PoseOf(const Transform& t) {
  const glm::vec3 p = t.position();
  const glm::vec3 x = t.rotation() * glm::vec3(1, 0, 0);
  return {{p.x, p.y}, std::atan2(x.y, x.x)};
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
