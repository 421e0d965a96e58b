#pragma once
// Gives a ground shape its look once, when it starts: a ground drawn by a sprite is tinted with
// the material's colour; one without is drawn as a textured mesh of its collider outline.
#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/field_visitor.h"
#include "engine/render/material.h"

namespace game {

// Ear clipping handles any simple outline; the fan from the first corner is the older, cheaper
// method and only fits convex outlines (a concave one falls back to ear clipping).
enum class TriangulationMethod { Advanced, Legacy };

}  // namespace game

template <>
struct engine::EnumNames<game::TriangulationMethod> {
  static constexpr std::array<const char*, 2> names{"Advanced", "Legacy"};
};

namespace game {

class Ground : public engine::Behaviour {
  PARABOLA_COMPONENT(Ground, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Start() override;

  void Initialize();
  // The outline of the first box or polygon collider on the object, in its local space, built
  // the first time; empty when it has none.
  const std::vector<glm::vec2>& GetPolygon();

  engine::Material material;
  glm::vec2 materialScale{1, 1};
  glm::vec2 materialOffset{0, 0};
  std::vector<glm::vec2> polygon;
  TriangulationMethod triangulation = TriangulationMethod::Advanced;

 private:
  void BuildMesh();
};

}  // namespace game
