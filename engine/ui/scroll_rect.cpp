/*
 * Scrolls by changing the content's anchoredPosition. Drags, the wheel and gliding go through
 * MoveContent, which clamps against limits worked out afresh from the current layout. OnDrag
 * measures a speed that LateUpdate uses up once OnEndDrag clears dragging_; until then LateUpdate
 * leaves the content alone. The normalized setters write the position directly and keep the speed,
 * so a glide continues after them unless StopMovement is called.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// Below this speed (canvas units a second) gliding stops.
constexpr float kRestSpeed = 1;
// How quickly the measured drag speed follows the pointer.
constexpr float kVelocitySmoothing = 10;
}  // namespace

void ScrollRect::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("content", content);
  v.Field("viewport", viewport);
  v.Field("horizontal", horizontal);
  v.Field("vertical", vertical);
  v.Field("inertia", inertia);
  v.Field("decelerationRate", decelerationRate);
  v.Field("scrollSensitivity", scrollSensitivity);
}

// Can be null when neither exists, so callers check it and content before CurrentBounds, which
// dereferences both.
RectTransform* ScrollRect::View() const { return viewport ? viewport.get() : GetComponent<RectTransform>(); }

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
  // Both boxes in the viewport's space; the content is expected to be the viewport's child.
  const RectTransform* view = View();
  const RectTransform::Rect viewRect = view->rect();
  const RectTransform::Rect contentRect = content->RectIn(viewRect);
  const glm::mat3 m = content->LocalMatrix(viewRect);
  const glm::vec2 lo = glm::vec2(m * glm::vec3(contentRect.min, 1));
  const glm::vec2 hi = glm::vec2(m * glm::vec3(contentRect.max(), 1));
  // A negative scale swaps the transformed corners, so they are sorted again here.
  return {viewRect.min, viewRect.max(), glm::min(lo, hi), glm::max(lo, hi)};
}

glm::vec2 ScrollRect::Slack(const Bounds& b, int axis) const {
  const float contentSize = b.contentMax[axis] - b.contentMin[axis];
  const float viewSize = b.viewMax[axis] - b.viewMin[axis];
  if (contentSize <= viewSize) {
    // Content that fits stays against the top (vertical) or the left (horizontal).
    const float pin = axis == 1 ? b.viewMax[1] - b.contentMax[1] : b.viewMin[0] - b.contentMin[0];
    // Equal limits make MoveContent apply exactly this offset, whatever delta was asked for.
    return {pin, pin};
  }
  // With a view of 0 to 100 and content of 0 to 300 this gives [-200, 0]: the content can move 200
  // down or left, but not the other way.
  return {b.viewMax[axis] - b.contentMax[axis], b.viewMin[axis] - b.contentMin[axis]};
}

glm::bvec2 ScrollRect::MoveContent(glm::vec2 delta) {
  glm::bvec2 stopped{false, false};
  if (!content || !View()) return stopped;
  const Bounds b = CurrentBounds();
  const bool enabledAxes[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabledAxes[axis]) continue;
    const glm::vec2 slack = Slack(b, axis);
    const float wanted = delta[axis];
    // With limits [-200, 0], a wanted -250 becomes -200 and marks the axis as stopped. The inner
    // max keeps the upper bound from falling below the lower one, which std::clamp requires.
    const float allowed = std::clamp(wanted, slack.x, std::max(slack.x, slack.y));
    content->anchoredPosition[axis] += allowed;
    stopped[axis] = allowed != wanted;
  }
  return stopped;
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  velocity_ = {0, 0};
}

void ScrollRect::OnDrag(PointerEventData& data) {
  const glm::vec2 delta = data.canvasDelta();
  MoveContent(delta);
  const float dt = Time::unscaledDeltaTime();
  if (dt > 0) {
    const glm::vec2 measured = delta / dt;
    // A step of 0.02 s moves the speed a fifth of the way to the measured one; the min stops
    // overshoot on steps longer than 0.1 s. The pointer's full delta is measured, even where the
    // content was held at a limit.
    velocity_ += (measured - velocity_) * std::min(1.f, dt * kVelocitySmoothing);
  }
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!content) return;
  // Turning the wheel away from the user shows what lies above: the content moves down.
  velocity_ = {0, 0};
  // One notch away gives y = 1, which moves the content by -120 at the default sensitivity.
  MoveContent(-data.scrollDelta * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
  if (dragging_ || !content) return;
  if (!inertia) {
    velocity_ = {0, 0};
    return;
  }
  const float dt = Time::unscaledDeltaTime();
  if (glm::length(velocity_) < kRestSpeed || dt <= 0) {
    velocity_ = {0, 0};
    MoveContent({0, 0});  // keeps the content inside its limits when they change
    return;
  }
  const glm::bvec2 stopped = MoveContent(velocity_ * dt);
  // Raising the rate to dt makes the slowdown independent of frame rate: two steps of half a
  // second multiply to the same 0.135 as one full second.
  velocity_ *= std::pow(decelerationRate, dt);
  // Only the blocked axis loses its speed, so a diagonal glide continues along the other.
  for (int axis = 0; axis < 2; ++axis)
    if (stopped[axis]) velocity_[axis] = 0;
}

float ScrollRect::NormalizedPosition(int axis) const {
  if (!content || !View()) return 0;
  const Bounds b = CurrentBounds();
  const float travel = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
  if (travel <= 0) return 1;
  // With a view of 0 to 100 and content from -50 to 250, travel is 200 and the result 50 / 200 =
  // 0.25.
  return std::clamp((b.viewMin[axis] - b.contentMin[axis]) / travel, 0.f, 1.f);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  if (!content || !View()) return;
  const Bounds b = CurrentBounds();
  const float travel = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
  if (travel <= 0) return;
  // The inverse of NormalizedPosition: 0 lines up the lower edges, 1 puts the content's minimum a
  // full travel below the view's, so the upper edges meet.
  const float wantedMin = b.viewMin[axis] - std::clamp(value, 0.f, 1.f) * travel;
  // Applied even on an axis where scrolling is disabled, unlike MoveContent.
  content->anchoredPosition[axis] += wantedMin - b.contentMin[axis];
}

float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }

}  // namespace engine

PARABOLA_REGISTER_COMPONENT(engine::ScrollRect)
