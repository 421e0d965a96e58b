#pragma once
// A textured rectangle in an object's local space, as sprites, world texts' backgrounds and
// UI images draw it: size and pivot, how often the texture repeats across it, a texture offset
// (wrapping), flips and a tint.
#include <array>

#include <glm/vec2.hpp>

#include "engine/render/render_types.h"

namespace engine {

class DrawList;

struct TexturedQuad {
  glm::vec2 size{1, 1};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 tiles{1, 1};
  glm::vec2 offset{0, 0};
  bool flipX = false;
  bool flipY = false;
  Rgba8 color;

  // Texture coordinates of the four corners (bottom-left, bottom-right, top-right, top-left),
  // with v measured downwards as the backends expect.
  std::array<glm::vec2, 4> CornerUVs() const;
  bool NeedsWrapping() const;

  // Corners of the rectangle around its pivot, in the same order.
  std::array<glm::vec2, 4> LocalCorners() const;
  // Draws the quad with its corners already placed in output pixels.
  void Append(DrawList& draw, const TextureInfo& texture, const std::array<glm::vec2, 4>& drawCorners) const;
};

}  // namespace engine
