#pragma once
// The input surface over the play area: turns a press, a drag and its end into a start point,
// a smoothed end point and a direction that the waiting ball reads each frame.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace game {

class TavBallController : public engine::Behaviour {
  PARABOLA_COMPONENT(TavBallController, engine::Behaviour)
 public:
  static inline engine::Ref<TavBallController> Instance;
  // The drag length that makes a unit of direction.
  static constexpr float kDragDivisor = 1.6f;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // Pointer events at screen positions (pixels), as the event system delivers them.
  void OnPointerDown(const glm::vec3& screenPosition);
  void OnDrag(const glm::vec3& screenPosition);
  void OnEndDrag();
  void OnPointerUp();

  // Forgets the drag and press of the last round.
  void ResetAim();

  engine::Ref<engine::Camera> cam;
  bool isDrag = false;
  bool canShoot = false;
  bool isClick = false;
  glm::vec3 startPos{0}, endPos{0};
  glm::vec3 direction{0};
  bool isClickScreen = false;

 private:
  bool Playing() const;
  // Turns this frame's events of the primary pointer into press, drag, end of drag and release.
  void ReadPointer();
  glm::vec3 ToWorld(const glm::vec3& screenPosition) const;

  bool pointerDown_ = false;
  bool dragging_ = false;
};

}  // namespace game
