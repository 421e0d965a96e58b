#pragma once
// The input surface over the play area: turns a press, a drag and its end into a start point,
// a smoothed end point and a direction that the waiting ball reads each frame. It sits on a
// full-screen UI element under the HUD, so presses on the HUD's controls never aim the ball.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class TavBallController : public engine::Behaviour, public engine::PointerHandler {
  PARABOLA_COMPONENT(TavBallController, engine::Behaviour)
 public:
  static inline engine::WorldRef<TavBallController> Instance;
  // The drag length that makes a unit of direction.
  static constexpr float kDragDivisor = 1.6f;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

  unsigned handledPointerEvents() const override { return Down | Up | Drag | EndDrag; }
  void OnPointerDown(engine::PointerEventData& event) override { OnPointerDown(glm::vec3(event.position, 0)); }
  void OnDrag(engine::PointerEventData& event) override { OnDrag(glm::vec3(event.position, 0)); }
  void OnEndDrag(engine::PointerEventData&) override { OnEndDrag(); }
  void OnPointerUp(engine::PointerEventData&) override { OnPointerUp(); }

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
  glm::vec3 ToWorld(const glm::vec3& screenPosition) const;
};

}  // namespace game
