#pragma once
// The part of an image a fill amount shows: a strip from one edge (horizontal, vertical) or a
// sector swept around the centre (radial, 360°), as triangles in the image's rectangle with
// texture coordinates in [0, 1] measured from the picture's bottom-left corner.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/field_visitor.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
template <>
struct EnumNames<FillMethod> {
  static constexpr std::array<const char*, 3> names{"Horizontal", "Vertical", "Radial360"};
};

struct FillSettings {
  FillMethod method = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int origin = 0;
  float amount = 1;  // clamped to [0, 1]
  bool clockwise = true;  // radial only
};

struct FillVertex {
  glm::vec2 position;
  glm::vec2 uv;  // 0..1 from the picture's bottom-left
};

class ImageFill {
 public:
  // Replaces `vertices` and `indices` (three per triangle) with the shown part of `rect`.
  static void Build(const RectTransform::Rect& rect, const FillSettings& fill, std::vector<FillVertex>& vertices,
                    std::vector<std::int32_t>& indices);

 private:
  static void Strip(const RectTransform::Rect& rect, int axis, bool fromFarEdge, float amount,
                    std::vector<FillVertex>& vertices, std::vector<std::int32_t>& indices);
  static void Radial(const RectTransform::Rect& rect, const FillSettings& fill, std::vector<FillVertex>& vertices,
                     std::vector<std::int32_t>& indices);
};

}  // namespace engine
