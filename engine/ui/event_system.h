#pragma once
// Delivers pointer events to the UI at the start of each frame, from this frame's Input
// events. A press goes to the topmost raycast-target graphic under the pointer (graphics that
// are not raycast targets let it through) and from there up to the first object that handles
// it. Moving a pressed pointer past the drag threshold starts a drag on the first object that
// handles drags; if that is not the pressed object, the pressed object gets its pointer-up
// then and no click. Releasing sends pointer-up, a click when the release is over the pressed
// object, then end-of-drag.
#include <array>

#include "engine/core/world_system.h"
#include "engine/input/input_event.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class World;
class GameObject;

class EventSystem final : public WorldSystem {
 public:
  static constexpr float kDragThresholdPixels = 10;

  explicit EventSystem(World& world) : world_(world) {}
  static EventSystem* Current();

  // Runs after Input has drained its queue for the frame.
  void BeginFrame() override;
  int order() const override { return -100; }

  // Whether pointer `id` is over a raycast-target graphic (so the game can ignore a press
  // meant for the UI).
  bool IsPointerOverGameObject(int id = 0) const;

  // The topmost raycast-target object at a screen point, or null.
  GameObject* Raycast(glm::vec2 screenPoint) const;

  // Hands one event to the UI now (BeginFrame does this for the frame's events).
  void Process(const InputEvent& event);

 private:
  static constexpr int kMaxPointers = 16;
  struct PointerState {
    bool down = false;
    bool over = false;
    PointerEventData data;
  };

  PointerState* StateFor(int pointerId);
  void Press(PointerState& p, glm::vec2 at);
  // A turn of the mouse wheel over `at`, to the topmost element that scrolls.
  void Scroll(glm::vec2 at, glm::vec2 notches);
  void Move(PointerState& p, glm::vec2 at);
  void Release(PointerState& p, glm::vec2 at);
  void BeginDragging(PointerState& p);

  World& world_;
  std::array<PointerState, kMaxPointers> pointers_{};
};

}  // namespace engine
