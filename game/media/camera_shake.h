#pragma once
// Shakes the main camera for a while and eases it back, and zooms it in on a spot and out again.
// The shake's offsets add up from frame to frame; once the time is up the camera halves its
// distance to where it started every frame.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/render/camera.h"

namespace game {

class CameraShake : public engine::Behaviour {
  PARABOLA_COMPONENT(CameraShake, engine::Behaviour)
 public:
  static inline engine::WorldRef<CameraShake> Instance;
  static constexpr float kZoomedInSize = 5.5f;
  static constexpr float kZoomedOutSize = 7.5f;
  static constexpr float kZoomRate = 5;       // orthographic size a second
  static constexpr float kZoomFollow = 0.2f;  // share of the way moved each frame

  void Visit(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void Shake(float shakePower, float shakeTimer);
  bool isShaking() const { return shakeTimer > 0; }
  void ZoomIn(glm::vec3 position);
  void ZoomOut();

  engine::Ref<engine::Camera> cam;  // none: the main camera
  float shakeTimer = 0;
  float shakePower = 0;
  glm::vec3 defaultPos{0};

 private:
  engine::Routine ZoomInRoutine(glm::vec3 position);
  engine::Routine ZoomOutRoutine();
  engine::Camera* Camera();
};

}  // namespace game
