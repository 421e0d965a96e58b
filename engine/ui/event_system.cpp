/*
 * Turns input events into PointerHandler calls, keeping one PointerState per pointer id between
 * events. Process picks the state for Press, Move or Release; Raycast finds the object hit,
 * HandlerObject climbs from it to the object that handles an event, and Send calls the handler on
 * that object without climbing. Press fixes the press and drag targets that later moves and the
 * release rely on, so a Release with no Press before it does nothing. Scroll uses no stored state.
 */
#include "engine/ui/event_system.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {

// A component that is not a Behaviour has no enabled flag to test, so its object being active is
// enough.
bool IsLive(const Component* c) {
  const auto* b = dynamic_cast<const Behaviour*>(c);
  return c->gameObject()->activeInHierarchy() && (!b || b->enabled());
}

// The first handler of `event` on `go` or above it, and the object it sits on.
PointerHandler* HandlerFor(GameObject* go, PointerHandler::Event event, GameObject** owner = nullptr) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject()->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      // A handler that is not live is passed over, and the search goes on to the next component
      // and then the parents.
      if (h && (h->handledPointerEvents() & event) && IsLive(c.get())) {
        if (owner) *owner = t->gameObject();
        return h;
      }
    }
  return nullptr;
}

GameObject* HandlerObject(GameObject* go, PointerHandler::Event event) {
  GameObject* owner = nullptr;
  HandlerFor(go, event, &owner);
  return owner;
}

// Calls `method` of the live handler of `event` on `target` itself (not its parents).
template <class Method>
void Send(GameObject* target, PointerHandler::Event event, Method method, PointerEventData& data) {
  if (!target) return;
  for (const auto& c : target->components()) {
    auto* h = dynamic_cast<PointerHandler*>(c.get());
    // Matches by the bit of this one event. A component found as the Drag handler whose mask lacks
    // BeginDrag or EndDrag does not get those two calls.
    if (h && (h->handledPointerEvents() & event) && IsLive(c.get())) {
      (h->*method)(data);
      return;
    }
  }
}

bool HitsGraphic(const UiElement& element, glm::vec2 canvasPoint) {
  if (!element.ClipContains(canvasPoint)) return false;
  // Undoes the element's whole transform, so a rotated or scaled element is tested against its
  // plain local rect. The third coordinate of 1 makes the translation count.
  const glm::vec2 local = glm::vec2(glm::inverse(element.toCanvas) * glm::vec3(canvasPoint, 1));
  if (!element.rect.Contains(local)) return false;
  for (const auto& c : element.object->components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->enabled() && g->raycastTarget) return true;
  }
  return false;
}

}  // namespace

// At a scale of 0.5, a move of 20 screen pixels is 40 canvas units.
glm::vec2 PointerEventData::canvasDelta() const { return delta / Canvas::ScaleFactor(); }

EventSystem* EventSystem::Current() {
  World* world = World::Current();
  return world ? world->GetSystem<EventSystem>() : nullptr;
}

void EventSystem::BeginFrame() {
  for (const InputEvent& e : Input::FrameEvents()) Process(e);
}

GameObject* EventSystem::Raycast(glm::vec2 screenPoint) const {
  const glm::vec2 canvasPoint = Canvas::ScreenToCanvas(screenPoint);
  // Canvases draw by sorting order, so the last hit met in drawing order is the topmost.
  GameObject* hit = nullptr;
  int hitOrder = 0;
  for (GameObject* root : world_.roots()) {
    for (Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
      // Skips a canvas only when it sorts strictly below the current hit. On equal orders the
      // canvas walked later replaces the hit. hitOrder means nothing until hit is set.
      if (!canvas->enabled() || (hit && canvas->sortingOrder < hitOrder)) continue;
      UiTree::Walk(canvas->gameObject(), [&](const UiElement& element) {
        if (HitsGraphic(element, canvasPoint)) {
          hit = element.object;
          hitOrder = canvas->sortingOrder;
        }
      });
    }
  }
  return hit;
}

bool EventSystem::IsPointerOverGameObject(int id) const {
  if (id < 0 || id >= kMaxPointers) return false;
  const PointerState& p = pointers_[id];
  // Reflects the pointer's last press, release or unpressed move; a move while pressed does not
  // raycast again.
  return p.over && p.data.pointerEnter.get() != nullptr;
}

EventSystem::PointerState* EventSystem::StateFor(int pointerId) {
  // Ids outside 0 to 15 get no state, and Process then drops their events.
  if (pointerId < 0 || pointerId >= kMaxPointers) return nullptr;
  PointerState& p = pointers_[pointerId];
  p.data.pointerId = pointerId;
  return &p;
}

void EventSystem::Process(const InputEvent& event) {
  if (event.type == InputEventType::Scroll) {
    Scroll(event.position, event.scroll);
    return;
  }
  if (!event.isPointer()) return;
  PointerState* p = StateFor(event.pointerId);
  if (!p) return;
  switch (event.type) {
    case InputEventType::PointerDown: Press(*p, event.position); break;
    case InputEventType::PointerMove: Move(*p, event.position); break;
    case InputEventType::PointerUp: Release(*p, event.position); break;
    default: break;
  }
}

void EventSystem::Scroll(glm::vec2 at, glm::vec2 notches) {
  PointerEventData data;
  data.position = data.pressPosition = at;
  data.scrollDelta = notches;
  data.pointerEnter = Raycast(at);
  Send(HandlerObject(data.pointerEnter.get(), PointerHandler::Scroll), PointerHandler::Scroll, &PointerHandler::OnScroll, data);
}

void EventSystem::Press(PointerState& p, glm::vec2 at) {
  PointerEventData& d = p.data;
  d.position = d.pressPosition = at;
  d.delta = {0, 0};
  d.dragging = false;
  d.eligibleForClick = true;
  d.pointerEnter = Raycast(at);
  p.down = true;
  p.over = true;
  GameObject* hit = d.pointerEnter.get();
  GameObject* pressed = HandlerObject(hit, PointerHandler::Down);
  // An object that takes clicks but not presses still becomes the press target. The Send below
  // then finds no Down handler on it, but Release can click it.
  if (!pressed) pressed = HandlerObject(hit, PointerHandler::Click);
  d.pointerPress = pressed;
  // Searched apart from the press target, so a button may hold the press while a scroll view above
  // it holds the drag.
  d.pointerDrag = HandlerObject(hit, PointerHandler::Drag);
  Send(pressed, PointerHandler::Down, &PointerHandler::OnPointerDown, d);
}

void EventSystem::Move(PointerState& p, glm::vec2 at) {
  PointerEventData& d = p.data;
  // Must come before position is overwritten, as it needs the previous one.
  d.delta = at - d.position;
  d.position = at;
  if (!p.down) {
    d.pointerEnter = Raycast(at);
    p.over = true;
    return;
  }
  // Measured from the press, not from the last move, so small steps add up: 5 pixels away is no
  // drag yet, 10 is. The move that starts the drag also sends the first OnDrag below.
  if (!d.dragging && d.pointerDrag && glm::length(at - d.pressPosition) >= kDragThresholdPixels) BeginDragging(p);
  if (d.dragging) Send(d.pointerDrag.get(), PointerHandler::Drag, &PointerHandler::OnDrag, d);
}

void EventSystem::BeginDragging(PointerState& p) {
  PointerEventData& d = p.data;
  d.dragging = true;
  Send(d.pointerDrag.get(), PointerHandler::BeginDrag, &PointerHandler::OnBeginDrag, d);
  // A press on something that does not drag (a button in a scroll view) is over once the drag
  // starts: it is released and will not click.
  if (d.pointerPress.get() != d.pointerDrag.get()) {
    Send(d.pointerPress.get(), PointerHandler::Up, &PointerHandler::OnPointerUp, d);
    d.pointerPress = nullptr;
    d.eligibleForClick = false;
  }
}

void EventSystem::Release(PointerState& p, glm::vec2 at) {
  PointerEventData& d = p.data;
  if (!p.down) return;
  d.delta = at - d.position;
  d.position = at;
  d.pointerEnter = Raycast(at);
  GameObject* pressed = d.pointerPress.get();
  Send(pressed, PointerHandler::Up, &PointerHandler::OnPointerUp, d);
  // Climbs again from the release point, so letting go over another child of the pressed object
  // still clicks. A drag on the pressed object itself leaves eligibleForClick true, and such a
  // release clicks too.
  if (pressed && d.eligibleForClick && HandlerObject(d.pointerEnter.get(), PointerHandler::Click) == pressed)
    Send(pressed, PointerHandler::Click, &PointerHandler::OnPointerClick, d);
  if (d.dragging) Send(d.pointerDrag.get(), PointerHandler::EndDrag, &PointerHandler::OnEndDrag, d);
  // Cleared after the calls above, so the Up, Click and EndDrag handlers can still see that a drag
  // was going on.
  d.dragging = false;
  d.pointerPress = nullptr;
  d.pointerDrag = nullptr;
  p.down = false;
}

}  // namespace engine
