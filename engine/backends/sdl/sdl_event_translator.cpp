/*
 * Turns one SDL event at a time into at most one engine input event. Translate picks the case by
 * event type, maps the button, finger or key to the engine's id, converts the position to output
 * pixels and parks the result in a member that the returned span points at. Mouse positions depend
 * on the sizes given to SetWindowSize, so that call has to come before the first mouse event and
 * again after a resize. Finger slots are state kept between calls: a press claims one and a lift
 * frees it.
 */
#include "engine/backends/sdl/sdl_event_translator.h"

#include <SDL.h>

#include <glm/common.hpp>

namespace engine {

// The three ranges are mapped by offset, so they need the Key enumerators to be consecutive and in
// SDL's order: SDLK_c is SDLK_a + 2 and becomes Key::A + 2. An enumerator inserted inside a range
// would shift the keys after it.
Key KeyFromSdl(std::int32_t keycode) {
  if (keycode >= SDLK_a && keycode <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
  if (keycode >= SDLK_0 && keycode <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (keycode - SDLK_0));
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
  switch (keycode) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_COMMA: return Key::Comma;
    case SDLK_PERIOD: return Key::Period;
    case SDLK_SLASH: return Key::Slash;
    default: return Key::Unknown;
  }
}

namespace {
// Buttons beyond these three, such as side buttons, give -1, and Translate drops their events.
int PointerForButton(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}
}  // namespace

// Sizes are raised to at least 1, so a window that reports 0 cannot make MousePixels divide by
// zero.
void SdlEventTranslator::SetWindowSize(glm::ivec2 points, glm::ivec2 pixels) {
  points_ = glm::max(points, glm::ivec2(1));
  pixels_ = glm::max(pixels, glm::ivec2(1));
}

// Scales each axis separately, then flips y. With 540 × 960 points on 1080 × 1920 pixels, the
// point (100, 10) becomes (200, 1920 - 20) = (200, 1900).
glm::vec2 SdlEventTranslator::MousePixels(int x, int y) const {
  const glm::vec2 scale = glm::vec2(pixels_) / glm::vec2(points_);
  return {x * scale.x, pixels_.y - y * scale.y};
}

// SDL gives finger positions as fractions of the window, so the size in points plays no part:
// (0.5, 0.25) on 1080 × 1920 pixels is (540, 1440).
glm::vec2 SdlEventTranslator::FingerPixels(float x, float y) const {
  return {x * pixels_.x, pixels_.y - y * pixels_.y};
}

// Looks for a slot the finger already holds before claiming one, so a repeated press keeps its id.
// Slot 0 gives pointer 0, slot 1 gives 3 and slot 9 gives 11; ids 1 and 2 stay with the mouse
// buttons. A move or lift of an untracked finger gives -1.
int SdlEventTranslator::PointerForFinger(std::int64_t finger, bool pressing) {
  for (int slot = 0; slot < kFingerSlots; ++slot)
    if (fingerDown_[slot] && fingers_[slot] == finger) return slot == 0 ? 0 : slot + 2;
  if (!pressing) return -1;
  // The lowest free slot wins, so once the first finger lifts, the next press becomes pointer 0
  // even while others are down.
  for (int slot = 0; slot < kFingerSlots; ++slot)
    if (!fingerDown_[slot]) {
      fingerDown_[slot] = true;
      fingers_[slot] = finger;
      return slot == 0 ? 0 : slot + 2;
    }
  return -1;  // more fingers than slots: the extra ones are ignored
}

// The old id stays in fingers_, which does no harm because lookups match only slots marked as
// down.
void SdlEventTranslator::ReleaseFinger(std::int64_t finger) {
  for (int slot = 0; slot < kFingerSlots; ++slot)
    if (fingerDown_[slot] && fingers_[slot] == finger) fingerDown_[slot] = false;
}

std::span<const InputEvent> SdlEventTranslator::One(const InputEvent& e) {
  out_ = e;
  return {&out_, 1};
}

std::span<const InputEvent> SdlEventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events; SDL's mouse copies of them are dropped.
      if (event.button.which == SDL_TOUCH_MOUSEID) return {};
      const int id = PointerForButton(event.button.button);
      if (id < 0) return {};
      const glm::vec2 at = MousePixels(event.button.x, event.button.y);
      return One(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(id, at) : InputEvent::PointerUp(id, at));
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
      // Motion is reported for pointer 0 whichever button is held.
      return One(InputEvent::PointerMove(0, MousePixels(event.motion.x, event.motion.y)));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool down = event.type == SDL_FINGERDOWN;
      // The id is looked up before ReleaseFinger frees the slot; afterwards the lift would find no
      // pointer to end.
      const int id = PointerForFinger(event.tfinger.fingerId, down);
      if (id < 0) return {};
      const glm::vec2 at = FingerPixels(event.tfinger.x, event.tfinger.y);
      if (event.type == SDL_FINGERUP) {
        ReleaseFinger(event.tfinger.fingerId);
        return One(InputEvent::PointerUp(id, at, PointerSource::Touch));
      }
      return One(down ? InputEvent::PointerDown(id, at, PointerSource::Touch)
                      : InputEvent::PointerMove(id, at, PointerSource::Touch));
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return {};
      // A flipped wheel reports reversed signs, so both axes are negated: -1.5 notches become 1.5.
      // The precise fields keep fractions of a notch.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      const glm::vec2 notches = glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip;
      return One(InputEvent::Scroll(MousePixels(event.wheel.mouseX, event.wheel.mouseY), notches));
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Repeats are not filtered: each further SDL_KEYDOWN that SDL sends for a held key becomes
      // another KeyDown.
      const Key key = KeyFromSdl(event.key.keysym.sym);
      if (key == Key::Unknown) return {};
      return One(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return One(InputEvent::FocusLost());
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return One(InputEvent::FocusGained());
      return {};
    default: return {};
  }
}

}  // namespace engine
