/*
 * Turns an outline into a triangle mesh with texture coordinates taken from vertex positions. On
 * failure, `out` is left untouched.
 */
#include "engine/render/mesh.h"

#include "engine/geometry/polygon_geometry.h"

namespace engine {

bool Mesh::FromOutline(std::span<const glm::vec2> outline, glm::vec2 textureScale, glm::vec2 textureOffset, Mesh& out,
                       std::string& error) {
  geometry::Triangulation t = geometry::Triangulate(outline);
  if (t.error != geometry::OutlineError::None) {
    error = std::string(geometry::Describe(t.error));
    return false;
  }
  out.vertices = std::move(t.vertices);
  out.uv.clear();
  // With scale 0.5 and offset 0.25, x = 2 gives u = 1.25.
  for (const glm::vec2& p : out.vertices) out.uv.push_back(p * textureScale + textureOffset);
  out.triangles.assign(t.indices.begin(), t.indices.end());
  return true;
}

}  // namespace engine
