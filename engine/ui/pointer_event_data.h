#pragma once
// What a UI pointer event tells its handler. Positions are screen pixels with the origin at
// the bottom-left corner, as Input reports them.
#include <glm/vec2.hpp>

#include "engine/core/ref.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0, 0};
  glm::vec2 pressPosition{0, 0};
  glm::vec2 delta{0, 0};  // since the last event of this pointer
  glm::vec2 scrollDelta{0, 0};  // mouse-wheel notches of a scroll event (x right, y away)
  Ref<GameObject> pointerEnter;  // the topmost raycast target under the pointer
  Ref<GameObject> pointerPress;  // the object that took the press
  Ref<GameObject> pointerDrag;   // the object being dragged
  bool dragging = false;
  bool eligibleForClick = false;

  // The delta in canvas units.
  glm::vec2 canvasDelta() const;
};

}  // namespace engine
