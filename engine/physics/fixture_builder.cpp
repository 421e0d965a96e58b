/*
 * Builds a collider's Box2D fixtures from the local shapes its BuildShapes returns. Each point
 * goes from the collider's space through the world into the body's frame, is checked for range and
 * size, and becomes a circle or polygon fixture recorded in fixtures_. The smallest extent met on
 * the way ends up in sweepSize_, and a problem is logged once until a build succeeds.
 */
#include "engine/physics/fixture_builder.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/geometry/polygon_geometry.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::box2d {
namespace {

// From a collider's local space into the frame of the body that carries it.
glm::mat4 LocalToBody(const Transform& local, const Pose& body) {
  // Undoes the body's pose, position first and then angle: for a body at (3, 0) turned by 90
  // degrees, world point (3, 2) becomes (0, 2) and then (2, 0). The pose has no scale, so the
  // object's scale stays in the points.
  const glm::mat4 worldToBody = glm::rotate(glm::mat4(1), -body.angle, glm::vec3(0, 0, 1)) *
                                glm::translate(glm::mat4(1), glm::vec3(-body.position, 0));
  return worldToBody * local.localToWorldMatrix();
}

glm::vec2 Apply(const glm::mat4& m, glm::vec2 p) {
  const glm::vec4 r = m * glm::vec4(p, 0, 1);
  return {r.x, r.y};
}

// Why a shape is left out when Box2D could not take it.
std::string OutOfReach() {
  return "a point or radius is not finite or lies beyond " + std::to_string(int(kFarthest)) + " units";
}

}  // namespace

void CreateFixtures(Collider2D& c) {
  std::vector<Collider2D::Shape> shapes;
  std::string problem = c.BuildShapes(shapes);
  // Without a rigidbody the collider's own transform gives the body's pose.
  const Pose bodyPose = PoseOf(c.rigidbody_ ? *c.rigidbody_->transform() : *c.transform());
  const glm::mat4 toBody = LocalToBody(*c.transform(), bodyPose);
  // A circle cannot become an ellipse, so the larger axis scale is used: radius 0.5 at scale (2,
  // 3) becomes 1.5.
  const float stretch = std::max(glm::length(glm::vec2(toBody[0])), glm::length(glm::vec2(toBody[1])));

  b2FixtureDef def;
  def.density = 1;
  def.friction = c.material_.friction;
  def.restitution = c.material_.bounciness;
  def.isSensor = c.isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  float smallest = std::numeric_limits<float>::infinity();
  for (const Collider2D::Shape& shape : shapes) {
    if (shape.points.empty()) {
      b2CircleShape circle;
      circle.m_p = ToB2(Apply(toBody, shape.center));
      circle.m_radius = shape.radius * stretch;
      // Written as a negated <= so that a NaN radius is rejected too.
      if (!IsUsable(ToGlm(circle.m_p)) || !(circle.m_radius <= kFarthest)) {
        problem = OutOfReach();
        continue;
      }
      if (!(circle.m_radius >= geometry::kLinearSlop)) continue;
      def.shape = &circle;
      // Box2D copies the shape, so the local `circle` may go out of scope afterwards.
      c.fixtures_.push_back(c.body_->CreateFixture(&def));
      smallest = std::min(smallest, 2 * circle.m_radius);
      continue;
    }
    std::vector<glm::vec2> points;
    for (glm::vec2 p : shape.points) points.push_back(Apply(toBody, p));
    if (!std::all_of(points.begin(), points.end(), [](glm::vec2 p) { return IsUsable(p); })) {
      problem = OutOfReach();
      continue;
    }
    // A scale that is negative on one axis mirrors the points and reverses their winding.
    geometry::MakeCounterClockwise(points);
    // Skipped without setting `problem`; a warning follows only if no fixture at all is made.
    if (!geometry::IsFixtureFriendly(points)) continue;
    std::vector<b2Vec2> vertices;
    glm::vec2 lo = points[0], hi = points[0];
    for (glm::vec2 p : points) {
      vertices.push_back(ToB2(p));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    b2PolygonShape polygon;
    polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
    def.shape = &polygon;
    c.fixtures_.push_back(c.body_->CreateFixture(&def));
    smallest = std::min({smallest, hi.x - lo.x, hi.y - lo.y});
  }
  // A 4 by 0.5 box and a circle of radius 0.2 give 0.4, the circle's diameter. With no fixtures it
  // stays infinite.
  c.sweepSize_ = smallest;
  if (problem.empty() && c.fixtures_.empty()) problem = "the shape is too small at the object's scale";
  if (problem.empty()) {
    c.problemReported_ = false;
  } else if (!c.problemReported_) {
    // While this is set, a different problem is not logged either.
    c.problemReported_ = true;
    LogWarning(Describe(c) + ": " + problem + "; the collider is left out of the physics");
  }
}

}  // namespace engine::box2d
