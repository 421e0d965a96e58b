/*
 * Maps between world units and screen pixels for an orthographic view, and finds the current
 * world's main camera. Enabling and disabling maintain a list per world, which main() searches in
 * order. Both conversions use the same play area, eye position and scale, so each undoes the other
 * up to rounding, z included.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
// The enabled cameras of each world, in the order they were enabled.
WorldLocal<std::vector<Camera*>> g_cameras;

std::vector<Camera*>& LiveCameras(const Camera& camera) { return g_cameras.In(*camera.gameObject()->world()); }
}  // namespace

void Camera::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("orthographicSize", orthographicSize);
  v.Field("backgroundColor", backgroundColor);
  v.Field("cullingMask", cullingMask);
}

void Camera::OnEnable() { LiveCameras(*this).push_back(this); }

void Camera::OnDisable() { std::erase(LiveCameras(*this), this); }

Camera::~Camera() {
  // The list is found through the game object's world, so without one there is nothing to look up.
  // After OnDisable has run, the erase finds no entry and changes nothing.
  if (gameObject()) std::erase(LiveCameras(*this), this);
}

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : *g_cameras) {
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

PixelRect Camera::pixelRect() const { return Screen::playArea(); }

float Camera::aspect() const { return Screen::kPlayAspect; }

float Camera::pixelsPerUnit() const {
  // With size 9.6, a play area 1920 pixels high gives 1920 / 19.2 = 100. The lower bound keeps a
  // zero or negative size from dividing by zero or flipping the view.
  return static_cast<float>(pixelRect().height) / (2.f * std::max(orthographicSize, 1e-4f));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const PixelRect r = pixelRect();
  const glm::vec3 eye = transform()->position();
  const float ppu = pixelsPerUnit();
  return {r.x + r.width * 0.5f + (world.x - eye.x) * ppu, r.y + r.height * 0.5f + (world.y - eye.y) * ppu,
          world.z - eye.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const PixelRect r = pixelRect();
  const glm::vec3 eye = transform()->position();
  const float ppu = pixelsPerUnit();
  return {eye.x + (screen.x - r.x - r.width * 0.5f) / ppu, eye.y + (screen.y - r.y - r.height * 0.5f) / ppu,
          eye.z + screen.z};
}

}  // namespace engine

PARABOLA_REGISTER_COMPONENT(engine::Camera)
