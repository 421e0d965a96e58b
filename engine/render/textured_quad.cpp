#include "engine/render/textured_quad.h"

#include <array>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/draw_list.h"

namespace engine {
namespace {
constexpr float kEps = 1e-4f;

// The picture repeats, so only the fractional part of the offset matters (near-whole values
// count as whole).
glm::vec2 FractionalOffset(glm::vec2 offset) {
  glm::vec2 shift = offset - glm::floor(offset);
  for (int i = 0; i < 2; ++i)
    if (shift[i] > 1 - kEps) shift[i] = 0;
  return shift;
}
}  // namespace

std::array<glm::vec2, 4> TexturedQuad::CornerUVs() const {
  // In "up" texture space first: (0, 0) bottom-left of the picture, tiles across the quad.
  const glm::vec2 shift = FractionalOffset(offset);
  float u0 = shift.x, u1 = shift.x + tiles.x;
  float v0 = shift.y, v1 = shift.y + tiles.y;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  // The backends count v from the top of the picture.
  auto down = [](float u, float vUp) { return glm::vec2(u, 1.f - vUp); };
  return {down(u0, v0), down(u1, v0), down(u1, v1), down(u0, v1)};
}

bool TexturedQuad::NeedsWrapping() const {
  const bool unitTiles = std::abs(tiles.x - 1) < kEps && std::abs(tiles.y - 1) < kEps;
  const glm::vec2 shift = FractionalOffset(offset);
  const bool noOffset = shift.x < kEps && shift.y < kEps;
  return !(unitTiles && noOffset);
}

std::array<glm::vec2, 4> TexturedQuad::LocalCorners() const {
  const glm::vec2 lo = -pivot * size, hi = (glm::vec2(1) - pivot) * size;
  return {glm::vec2{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
}

void TexturedQuad::Append(DrawList& draw, const TextureInfo& texture, const std::array<glm::vec2, 4>& drawCorners) const {
  const std::array<glm::vec2, 4> uvs = CornerUVs();
  std::array<Vertex, 4> corners;
  for (int i = 0; i < 4; ++i) corners[i] = {drawCorners[i], color, uvs[i]};
  if (!NeedsWrapping()) {
    draw.AddQuad(texture.id, corners, texture.opaque);
    return;
  }
  draw.AddWrappedQuad(texture.id, corners);
}

}  // namespace engine
