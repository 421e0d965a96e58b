#pragma once
// Per-frame input state, the way the game code asks for it (GetMouseButtonDown(0), GetKeyDown,
// mousePosition...). The frame loop calls BeginFrame() first thing every frame: it takes all
// events pushed since the last frame, in order, and works out this frame's state from them.
//
// Nothing is lost when several events fall in one frame: a press and a release in the same
// frame report both GetMouseButtonDown and GetMouseButtonUp (and GetMouseButton, which means
// "held at some point this frame"). A key held down reports GetKeyDown only on the frame it went
// down, however many repeats the system sends. Losing focus releases every held key (the window
// will not hear their release); pointers keep their state, as their release still arrives.
//
// Main thread only. No allocation per frame once the buffers have grown.
#include <functional>
#include <span>

#include <glm/vec3.hpp>

#include "engine/input/input_event.h"
#include "engine/input/input_queue.h"

namespace engine {

class Input {
 public:
  // Adds an event for the next BeginFrame (backend, replays, tests).
  static void Push(const InputEvent& event);

  // Drains the queue into this frame's events and updates the state; focus listeners are
  // called here, in event order.
  static void BeginFrame();

  // This frame's events in the order they happened (for the UI event system). Valid until the
  // next BeginFrame.
  static std::span<const InputEvent> FrameEvents();

  // Pointer `button` (0 primary, 1 right, 2 middle; see input_event.h).
  static bool GetMouseButtonDown(int button);  // went down this frame
  static bool GetMouseButton(int button);      // held at the end of this frame, or went down in it
  static bool GetMouseButtonUp(int button);    // went up this frame
  // The last position of the mouse or of pointer 0, in pixels (z is 0).
  static glm::vec3 mousePosition();
  // The position of pointer `id` at its last event, if it is down or went up this frame.
  static bool GetPointerPosition(int id, glm::vec2& position);

  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  static bool anyKeyDown();  // some key or pointer went down this frame

  // Touch pointers held now or lifted this frame.
  static int touchCount();

  // Whether the window has focus (true until a FocusLost arrives).
  static bool hasFocus();

  // Called with false on each FocusLost and true on each FocusGained, during BeginFrame.
  // Returns an id for RemoveFocusListener. A listener may add or remove listeners.
  using FocusListener = std::function<void(bool focused)>;
  static int AddFocusListener(FocusListener listener);
  static void RemoveFocusListener(int id);

  // Forgets every event, state and listener (tests; a new session in the same process).
  static void Reset();
};

}  // namespace engine
