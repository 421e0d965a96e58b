/*
 * Builds a line as a strip of triangles and queues it with the white sprite's texture. Draw walks
 * the points, blending width and colour, and places two vertices per point, one on either side,
 * using the offset from JoinOffset. Vertex and index buffers are members, so their capacity is
 * reused between draws.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/transform.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_library.h"

namespace engine {
namespace {
// A join is never pushed out further than this many half-widths.
constexpr float kMiterLimit = 3;

// The direction turned by a quarter: (3, 4) gives (-0.8, 0.6). Coinciding points give zero instead
// of a division by zero.
glm::vec2 Normal(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 d = to - from;
  const float length = glm::length(d);
  return length > 1e-6f ? glm::vec2(-d.y, d.x) / length : glm::vec2(0, 0);
}
}  // namespace

void LineRenderer::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("positions", positions);
  v.Field("startWidth", startWidth);
  v.Field("endWidth", endWidth);
  v.Field("startColor", startColor);
  v.Field("endColor", endColor);
  v.Field("loop", loop);
  v.Field("useWorldSpace", useWorldSpace);
}

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

glm::vec2 LineRenderer::PointInWorld(size_t i) const {
  return useWorldSpace ? glm::vec2(positions[i]) : glm::vec2(transform()->TransformPoint(positions[i]));
}

// The offset from point i to the strip's left edge, for a half-width of one.
glm::vec2 LineRenderer::JoinOffset(size_t i, size_t count) const {
  const bool hasPrev = i > 0 || loop, hasNext = i + 1 < count || loop;
  const glm::vec2 p = PointInWorld(i);
  // Adding `count` before subtracting keeps the unsigned index from wrapping below zero at point
  // 0.
  const glm::vec2 in = hasPrev ? Normal(PointInWorld((i + count - 1) % count), p) : glm::vec2(0);
  const glm::vec2 out = hasNext ? Normal(p, PointInWorld((i + 1) % count)) : glm::vec2(0);
  if (!hasPrev) return out;
  if (!hasNext) return in;
  const glm::vec2 sum = in + out;
  const float length = glm::length(sum);
  // The line doubles back on itself, so the two normals cancel and there is no mitre direction.
  if (length < 1e-6f) return out;
  const glm::vec2 miter = sum / length;
  // The mitre grows as the turn sharpens: a right angle has a dot product of 0.707 and a stretch
  // of 1.414. The floor of 1/3 caps it at 3.
  const float stretch = 1.f / std::max(glm::dot(miter, out), 1.f / kMiterLimit);
  return miter * stretch;
}

void LineRenderer::Draw(RenderContext& context) {
  const size_t count = positions.size();
  if (count < 2) return;
  vertices_.clear();
  indices_.clear();
  // A loop visits the first point again with its own vertices, because width and colour there have
  // reached their end values.
  const size_t points = loop ? count + 1 : count;
  for (size_t k = 0; k < points; ++k) {
    const size_t i = k % count;
    const float t = static_cast<float>(k) / static_cast<float>(points - 1);
    const float half = (startWidth + (endWidth - startWidth) * t) * 0.5f;
    const Rgba8 color = Rgba8::From(Color::Lerp(startColor, endColor, t));
    const glm::vec2 p = PointInWorld(i), offset = JoinOffset(i, count) * half;
    vertices_.push_back({context.toDraw(p + offset), color, {0.5f, 0.5f}});
    vertices_.push_back({context.toDraw(p - offset), color, {0.5f, 0.5f}});
    if (k == 0) continue;
    // Each point after the first joins its two vertices to the previous two; k = 1 gives triangles
    // 0, 1, 2 and 1, 3, 2.
    const auto a = static_cast<std::int32_t>(2 * (k - 1));
    indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  context.draw.AddTriangles(context.sprites.white().texture.id, vertices_, indices_);
}

}  // namespace engine

PARABOLA_REGISTER_COMPONENT(engine::LineRenderer)
