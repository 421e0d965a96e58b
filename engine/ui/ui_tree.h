#pragma once
// Walks a canvas's active descendants in drawing order (parents before children, siblings in
// order), working out each element's rectangle and canvas matrix on the way down and the
// clipping of RectMask2D components above it.
#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_element.h"

namespace engine {

class UiTree {
 public:
  template <class Visit>
  static void Walk(GameObject* canvasObject, Visit&& visit) {
    UiElement root;
    root.object = canvasObject;
    root.rect = RectTransform::CanvasRect();
    for (Transform* child : canvasObject->transform()->children()) WalkFrom(child->gameObject(), root, visit);
  }

 private:
  template <class Visit>
  static void WalkFrom(GameObject* go, const UiElement& parent, Visit& visit) {
    if (!go->activeSelf()) return;
    UiElement element = ElementOf(go, parent);
    visit(element);
    if (const auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) ClipTo(element);
    for (Transform* child : go->transform()->children()) WalkFrom(child->gameObject(), element, visit);
  }

  static UiElement ElementOf(GameObject* go, const UiElement& parent) {
    UiElement element = parent;
    element.object = go;
    if (const auto* rt = go->GetComponent<RectTransform>()) {
      element.rect = rt->RectIn(parent.rect);
      element.toCanvas = parent.toCanvas * rt->LocalMatrix(parent.rect);
    }
    return element;
  }

  // Narrows the clip to the element's box in canvas space.
  static void ClipTo(UiElement& element) {
    const glm::vec2 corners[4] = {element.ToCanvas(element.rect.min), element.ToCanvas(element.rect.max()),
                                  element.ToCanvas({element.rect.min.x, element.rect.max().y}),
                                  element.ToCanvas({element.rect.max().x, element.rect.min.y})};
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
    if (element.clip) {
      lo = glm::max(lo, element.clip->first);
      hi = glm::max(lo, glm::min(hi, element.clip->second));
    }
    element.clip = std::make_pair(lo, hi);
  }
};

}  // namespace engine
