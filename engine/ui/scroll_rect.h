#pragma once
// A scroll view: dragging moves the content inside the viewport (the element itself when no
// viewport is set) along the enabled axes, clamped so the content never leaves a gap; let go,
// it glides on and slows down (inertia) in real time, so a paused game still scrolls. The mouse
// wheel over it moves the content too, a fixed step per notch.
#include "engine/core/behaviour.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect final : public Behaviour, public PointerHandler {
  PARABOLA_COMPONENT(ScrollRect, Behaviour)

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // Share of the speed kept after one second of gliding.
  float decelerationRate = 0.135f;
  // Canvas units the content moves per notch of the mouse wheel.
  float scrollSensitivity = 120;

  void Visit(FieldVisitor& v) override;
  void LateUpdate() override;

  unsigned handledPointerEvents() const override { return BeginDrag | Drag | EndDrag | Scroll; }
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }
  // 0 at the bottom (left), 1 at the top (right); 1 when the content fits.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);

 private:
  struct Bounds {
    glm::vec2 viewMin, viewMax, contentMin, contentMax;
  };
  RectTransform* View() const;
  Bounds CurrentBounds() const;
  // Moves the content by `delta` canvas units on the enabled axes, then back inside the
  // limits; the axes that hit a limit are returned as 1.
  glm::bvec2 MoveContent(glm::vec2 delta);
  // The room the content has to move along `axis`: [lowest, highest] offset from where it is.
  glm::vec2 Slack(const Bounds& b, int axis) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);

  glm::vec2 velocity_{0, 0};
  bool dragging_ = false;
};

}  // namespace engine
