#pragma once
// Layout of a UI element inside its parent: anchors (fractions of the parent's rectangle),
// a pivot (fraction of its own), the pivot's offset from the anchors and the size beyond what
// the anchors span. Units are canvas reference pixels (1080 × 1920 for the whole canvas).
// The object's Transform acts on top of the layout: its local x, y moves the element, its
// rotation about z turns it and its scale grows it, all about the pivot, so tweens and
// animators move, squash and fade UI like anything else.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace engine {

class RectTransform final : public Component {
  PARABOLA_COMPONENT(RectTransform, Component)

  // A rectangle in an element's own space; (0, 0) is its pivot.
  struct Rect {
    glm::vec2 min{0, 0};
    glm::vec2 size{0, 0};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  };

  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0, 0};
  glm::vec2 sizeDelta{100, 100};

  void Visit(FieldVisitor& v) override;

  // Its rectangle, given the parent's.
  Rect RectIn(const Rect& parent) const;
  // From its own space to the parent's, given the parent's rectangle.
  glm::mat3 LocalMatrix(const Rect& parent) const;

  // The element's rectangle and its matrix to canvas space, worked out through its parents.
  Rect rect() const;
  glm::mat3 CanvasMatrix() const;

  // Sets the size along x (axis 0) or y (axis 1), keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle a parent gives its children: the parent's own, or the whole canvas for
  // the canvas object and for objects outside any RectTransform.
  static Rect ParentRectOf(const GameObject* go);
  static Rect CanvasRect();

 private:
  glm::vec2 PivotIn(const Rect& parent) const;
};

}  // namespace engine
