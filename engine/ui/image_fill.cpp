#include "engine/ui/image_fill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

FillVertex At(const RectTransform::Rect& rect, glm::vec2 uv) { return {rect.min + uv * rect.size, uv}; }

// Where a ray from the centre at `angle` leaves the square [-1, 1]², as a 0..1 picture point.
glm::vec2 EdgePoint(float angle) {
  const glm::vec2 d{std::cos(angle), std::sin(angle)};
  const float t = 1.f / std::max(std::abs(d.x), std::abs(d.y));
  return (d * t + 1.f) * 0.5f;
}

}  // namespace

void ImageFill::Build(const RectTransform::Rect& rect, const FillSettings& fill, std::vector<FillVertex>& vertices,
                      std::vector<std::int32_t>& indices) {
  vertices.clear();
  indices.clear();
  const float amount = std::clamp(fill.amount, 0.f, 1.f);
  if (amount <= 0) return;
  switch (fill.method) {
    case FillMethod::Horizontal: Strip(rect, 0, fill.origin == 1, amount, vertices, indices); break;
    case FillMethod::Vertical: Strip(rect, 1, fill.origin == 1, amount, vertices, indices); break;
    case FillMethod::Radial360: {
      FillSettings clamped = fill;
      clamped.amount = amount;
      Radial(rect, clamped, vertices, indices);
      break;
    }
  }
}

void ImageFill::Strip(const RectTransform::Rect& rect, int axis, bool fromFarEdge, float amount,
                      std::vector<FillVertex>& vertices, std::vector<std::int32_t>& indices) {
  glm::vec2 lo{0, 0}, hi{1, 1};
  if (fromFarEdge)
    lo[axis] = 1 - amount;
  else
    hi[axis] = amount;
  vertices = {At(rect, lo), At(rect, {hi.x, lo.y}), At(rect, hi), At(rect, {lo.x, hi.y})};
  // From the top-left corner, which lets the software renderer copy the strip as a rectangle.
  indices = {3, 0, 1, 3, 1, 2};
}

void ImageFill::Radial(const RectTransform::Rect& rect, const FillSettings& fill, std::vector<FillVertex>& vertices,
                       std::vector<std::int32_t>& indices) {
  // Angles in the picture's square: the origin edge's midpoint, sweeping round the centre.
  static constexpr float kOriginAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};
  const float start = kOriginAngles[std::clamp(fill.origin, 0, 3)];
  const float direction = fill.clockwise ? -1.f : 1.f;
  const float sweep = fill.amount * 2 * kPi;
  vertices.push_back(At(rect, {0.5f, 0.5f}));
  vertices.push_back(At(rect, EdgePoint(start)));
  // The corners passed on the way (at 45° + k·90°), kept in the order the sweep meets them.
  std::array<float, 4> corners{};
  int passed = 0;
  for (int k = 0; k < 4; ++k) {
    float travelled = std::fmod((kPi / 4 + k * kPi / 2 - start) * direction, 2 * kPi);
    if (travelled < 0) travelled += 2 * kPi;
    if (travelled >= sweep) continue;
    int at = passed++;
    for (; at > 0 && corners[static_cast<size_t>(at - 1)] > travelled; --at)
      corners[static_cast<size_t>(at)] = corners[static_cast<size_t>(at - 1)];
    corners[static_cast<size_t>(at)] = travelled;
  }
  for (int k = 0; k < passed; ++k) vertices.push_back(At(rect, EdgePoint(start + direction * corners[k])));
  vertices.push_back(At(rect, EdgePoint(start + direction * sweep)));
  for (std::int32_t i = 1; i + 1 < static_cast<std::int32_t>(vertices.size()); ++i) {
    indices.push_back(0);
    indices.push_back(i);
    indices.push_back(i + 1);
  }
}

}  // namespace engine
