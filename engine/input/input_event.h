#pragma once
// One input event, as the window backend, a replay or a test reports it.
//
// Pointer positions are screen pixels with the origin at the bottom-left corner and y going
// up (as the game's screen-to-world conversions expect); the SDL backend flips its y.
// Mouse and touch both arrive as pointer events. Pointer 0 is the primary pointer: the left
// mouse button, or the first finger on a touch screen; the right and middle mouse buttons are
// pointers 1 and 2, other fingers use further ids. A move of the mouse with no button held is
// a PointerMove of pointer 0. A turn of the mouse wheel is a Scroll at the mouse's position, by
// `scroll` notches (x to the right, y away from the user).
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/input/key.h"

namespace engine {

enum class InputEventType : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, FocusLost, FocusGained, Scroll };

enum class PointerSource : std::uint8_t { Mouse, Touch };

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  PointerSource source = PointerSource::Mouse;
  Key key = Key::Unknown;
  int pointerId = 0;
  glm::vec2 position{0.0f, 0.0f};
  glm::vec2 scroll{0.0f, 0.0f};

  static InputEvent PointerDown(int id, glm::vec2 at, PointerSource from = PointerSource::Mouse) {
    return {InputEventType::PointerDown, from, Key::Unknown, id, at};
  }
  static InputEvent PointerMove(int id, glm::vec2 at, PointerSource from = PointerSource::Mouse) {
    return {InputEventType::PointerMove, from, Key::Unknown, id, at};
  }
  static InputEvent PointerUp(int id, glm::vec2 at, PointerSource from = PointerSource::Mouse) {
    return {InputEventType::PointerUp, from, Key::Unknown, id, at};
  }
  static InputEvent KeyDown(Key k) { return {InputEventType::KeyDown, PointerSource::Mouse, k, 0, {}}; }
  static InputEvent KeyUp(Key k) { return {InputEventType::KeyUp, PointerSource::Mouse, k, 0, {}}; }
  static InputEvent FocusLost() { return {InputEventType::FocusLost, PointerSource::Mouse, Key::Unknown, 0, {}}; }
  static InputEvent FocusGained() { return {InputEventType::FocusGained, PointerSource::Mouse, Key::Unknown, 0, {}}; }
  static InputEvent Scroll(glm::vec2 at, glm::vec2 notches) {
    return {InputEventType::Scroll, PointerSource::Mouse, Key::Unknown, 0, at, notches};
  }

  bool isPointer() const { return type <= InputEventType::PointerUp; }
  bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
