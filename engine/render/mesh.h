#pragma once
// Triangles in an object's local space with texture coordinates that may run past [0, 1]
// (the texture repeats). Meshes for ground and walls are made from their collider outlines.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct Mesh {
  std::vector<glm::vec2> vertices;
  std::vector<glm::vec2> uv;  // "up" texture space: v grows upwards
  std::vector<std::int32_t> triangles;

  // The outline triangulated, with uv = position × textureScale + textureOffset (so the texture
  // repeats once per 1 / textureScale units). False with `error` naming the fault when the
  // outline cannot be triangulated (too few points, crossing edges…).
  static bool FromOutline(std::span<const glm::vec2> outline, glm::vec2 textureScale, glm::vec2 textureOffset,
                          Mesh& out, std::string& error);
};

}  // namespace engine
