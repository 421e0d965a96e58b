#pragma once
// A component that takes UI pointer events. The event system hands each event to the first
// object, from the topmost raycast target up through its parents, with a live component that
// handles that event.
#include "engine/ui/pointer_event_data.h"

namespace engine {

class PointerHandler {
 public:
  enum Event : unsigned { Down = 1, Up = 2, Click = 4, BeginDrag = 8, Drag = 16, EndDrag = 32, Scroll = 64 };

  virtual ~PointerHandler() = default;
  // The events this handler takes, as a set of Event bits.
  virtual unsigned handledPointerEvents() const = 0;

  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual void OnScroll(PointerEventData&) {}
};

}  // namespace engine
