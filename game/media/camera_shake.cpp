/*
 * Runs two camera motions side by side. Update jolts the camera's own transform while the timer
 * lasts and then eases it home, while the zoom routines move this component's transform and change
 * the camera's orthographic size. Start has to come first, since it records the local position the
 * easing returns to.
 */
#include "game/media/camera_shake.h"

#include <glm/common.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/random.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(CameraShake);

void CameraShake::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("cam", cam);
  v.Field("shakeTimer", shakeTimer);
  v.Field("shakePower", shakePower);
}

engine::Camera* CameraShake::Camera() {
  if (!cam) cam = engine::Camera::main();
  return cam;
}

void CameraShake::Start() {
  Instance = this;
  if (engine::Camera* camera = Camera()) defaultPos = camera->transform()->localPosition();
}

// A new call replaces the power and time of a shake still running; they do not add up.
void CameraShake::Shake(float power, float seconds) {
  shakePower = power;
  shakeTimer = seconds;
}

void CameraShake::Update() {
  engine::Camera* camera = Camera();
  if (!camera) return;
  engine::Transform* at = camera->transform();
  if (shakeTimer >= 0) {
    const glm::vec3 jolt = engine::Random::insideUnitSphere() * shakePower;
    at->SetPosition(at->position() + glm::vec3(jolt.x, jolt.y, 0));
    shakeTimer -= engine::Time::deltaTime();
  }
  // This already runs in the frame that takes the timer below zero. An offset of 0.4 becomes 0.2,
  // then 0.1.
  if (shakeTimer < 0 && at->localPosition().x != 0) at->SetLocalPosition(glm::mix(at->localPosition(), defaultPos, 0.5f));
}

void CameraShake::ZoomIn(glm::vec3 position) { StartCoroutine(ZoomInRoutine(position)); }

void CameraShake::ZoomOut() { StartCoroutine(ZoomOutRoutine()); }

engine::Routine CameraShake::ZoomInRoutine(glm::vec3 position) {
  engine::Transform* own = transform();
  // The camera is fetched anew after each wait, because it may be gone by then.
  while (Camera() && Camera()->orthographicSize > kZoomedInSize) {
    own->SetPosition(glm::mix(own->position(), position, kZoomFollow));
    Camera()->orthographicSize -= kZoomRate * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Covering a fifth of the remaining way each frame never quite arrives, so the end position is
  // set outright.
  own->SetPosition(position);
}

engine::Routine CameraShake::ZoomOutRoutine() {
  engine::Transform* own = transform();
  while (Camera() && Camera()->orthographicSize < kZoomedOutSize) {
    own->SetPosition(glm::mix(own->position(), glm::vec3(0), kZoomFollow));
    Camera()->orthographicSize += kZoomRate * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  own->SetPosition(glm::vec3(0));
  // The last step can overshoot the limit, so the size is set to it exactly.
  if (engine::Camera* camera = Camera()) camera->orthographicSize = kZoomedOutSize;
}

}  // namespace game
