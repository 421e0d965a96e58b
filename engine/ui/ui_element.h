#pragma once
// One element met while walking a canvas: its object, its rectangle and matrix to canvas
// space, and the clip rectangle (canvas space) that the masks above it impose.
#include <optional>

#include <glm/mat3x3.hpp>

#include "engine/ui/rect_transform.h"

namespace engine {

class GameObject;

struct UiElement {
  GameObject* object = nullptr;
  glm::mat3 toCanvas{1};
  RectTransform::Rect rect;
  // Canvas-space box the element is clipped to (min, max), if a mask is above it.
  std::optional<std::pair<glm::vec2, glm::vec2>> clip;

  glm::vec2 ToCanvas(glm::vec2 local) const { return glm::vec2(toCanvas * glm::vec3(local, 1)); }
  bool ClipContains(glm::vec2 canvasPoint) const;
};

}  // namespace engine
