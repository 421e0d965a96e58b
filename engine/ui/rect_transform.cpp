/*
 * Places an element by walking up its Transform parents: a parent's rectangle fixes the size and
 * pivot point, and ancestor matrices multiply into canvas space. The walk ends at a Canvas or the
 * root and passes over objects without a RectTransform. Results are not cached, so each query sees
 * the current layout but costs a walk.
 */
#include "engine/ui/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

glm::mat3 Translate(glm::vec2 t) {
  glm::mat3 m(1);
  // Matrices are column-major, so the third column holds the translation applied to points given
  // as (x, y, 1).
  m[2] = glm::vec3(t, 1);
  return m;
}

glm::mat3 RotateScale(float radians, glm::vec2 scale) {
  const float c = std::cos(radians), s = std::sin(radians);
  glm::mat3 m(1);
  m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
  m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
  return m;
}

}  // namespace

void RectTransform::Visit(FieldVisitor& v) {
  v.Field("anchorMin", anchorMin);
  v.Field("anchorMax", anchorMax);
  v.Field("pivot", pivot);
  v.Field("anchoredPosition", anchoredPosition);
  v.Field("sizeDelta", sizeDelta);
}

RectTransform::Rect RectTransform::CanvasRect() { return {{0, 0}, Canvas::kReferenceResolution}; }

RectTransform::Rect RectTransform::RectIn(const Rect& parent) const {
  // Anchors 0 to 1 in a 1080 wide parent with sizeDelta -80 give a width of 1000; a pivot of 0.5
  // then puts min at -500.
  const glm::vec2 size = (anchorMax - anchorMin) * parent.size + sizeDelta;
  return {-pivot * size, size};
}

glm::vec2 RectTransform::PivotIn(const Rect& parent) const {
  const glm::vec2 lo = parent.min + anchorMin * parent.size;
  const glm::vec2 hi = parent.min + anchorMax * parent.size;
  return lo + (hi - lo) * pivot + anchoredPosition;
}

glm::mat3 RectTransform::LocalMatrix(const Rect& parent) const {
  const Transform* t = transform();
  const glm::vec3 offset = t->localPosition();
  const float angle = glm::radians(t->localEulerAngles().z);
  // The right-hand matrix acts first: scale and turn about the pivot at (0, 0), then move it into
  // place.
  return Translate(PivotIn(parent) + glm::vec2(offset)) * RotateScale(angle, glm::vec2(t->localScale()));
}

RectTransform::Rect RectTransform::ParentRectOf(const GameObject* go) {
  const Transform* parent = go->transform()->parent();
  if (!parent || parent->GetComponent<Canvas>()) return CanvasRect();
  if (const auto* rt = parent->GetComponent<RectTransform>()) return rt->rect();
  return ParentRectOf(parent->gameObject());
}

RectTransform::Rect RectTransform::rect() const { return RectIn(ParentRectOf(gameObject())); }

glm::mat3 RectTransform::CanvasMatrix() const {
  const Transform* parent = transform()->parent();
  glm::mat3 parentMatrix(1);
  for (const Transform* p = parent; p && !p->GetComponent<Canvas>(); p = p->parent())
    if (const auto* rt = p->GetComponent<RectTransform>()) {
      parentMatrix = rt->CanvasMatrix();
      // The nearest RectTransform is enough, since its own CanvasMatrix already includes the
      // ancestors above it.
      break;
    }
  return parentMatrix * LocalMatrix(ParentRectOf(gameObject()));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const Rect parent = ParentRectOf(gameObject());
  // Solves RectIn's size formula for sizeDelta: for a size of 300 with anchors spanning half of
  // 400, it becomes 100.
  sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parent.size[axis];
}

}  // namespace engine

PARABOLA_REGISTER_COMPONENT(engine::RectTransform)
