/*
 * Tests a canvas-space point against the element's clip box, edges included; without a clip every
 * point passes.
 */
#include "engine/ui/ui_element.h"

namespace engine {

bool UiElement::ClipContains(glm::vec2 p) const {
  if (!clip) return true;
  return p.x >= clip->first.x && p.y >= clip->first.y && p.x <= clip->second.x && p.y <= clip->second.y;
}

}  // namespace engine
