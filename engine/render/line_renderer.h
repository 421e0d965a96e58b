#pragma once
// A line through points, its width and colour changing from start to end, drawn as one strip
// with mitred joins (capped so sharp turns do not spike). Points are world positions, or the
// object's local ones when useWorldSpace is off; loop joins the last point to the first.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
  PARABOLA_COMPONENT(LineRenderer, Renderer)

  std::vector<glm::vec3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool loop = false;
  bool useWorldSpace = true;

  void Visit(FieldVisitor& v) override;
  void Draw(RenderContext& context) override;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }
  void SetPosition(int index, const glm::vec3& p);

 private:
  glm::vec2 PointInWorld(size_t i) const;
  glm::vec2 JoinOffset(size_t i, size_t count) const;

  std::vector<Vertex> vertices_;
  std::vector<std::int32_t> indices_;
};

}  // namespace engine
