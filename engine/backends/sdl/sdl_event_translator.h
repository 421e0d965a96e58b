#pragma once
// Turns SDL events into the engine's input events: the mouse and fingers become pointers in
// output pixels with the origin at the bottom-left corner (SDL counts window points from the
// top; on high-DPI screens a point is several pixels), keys become Key values (the Android back
// key is Escape), and window focus changes become focus events.
#include <array>
#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

#include "engine/input/input_event.h"

union SDL_Event;

namespace engine {

class SdlEventTranslator {
 public:
  // Window size in points and its drawable size in pixels.
  void SetWindowSize(glm::ivec2 points, glm::ivec2 pixels);

  // The input events `event` stands for (none or one); valid until the next call.
  std::span<const InputEvent> Translate(const SDL_Event& event);

 private:
  glm::vec2 MousePixels(int x, int y) const;
  glm::vec2 FingerPixels(float x, float y) const;
  int PointerForFinger(std::int64_t finger, bool pressing);
  void ReleaseFinger(std::int64_t finger);
  std::span<const InputEvent> One(const InputEvent& e);

  glm::ivec2 points_{1, 1};
  glm::ivec2 pixels_{1, 1};
  // Fingers down, by slot; slot 0 is pointer 0, slot k > 0 is pointer k + 2 (after the mouse's
  // right and middle buttons).
  static constexpr int kFingerSlots = 10;
  std::array<std::int64_t, kFingerSlots> fingers_{};
  std::array<bool, kFingerSlots> fingerDown_{};
  InputEvent out_{};
};

// The engine key for an SDL key code; Key::Unknown for keys the game does not know.
Key KeyFromSdl(std::int32_t keycode);

}  // namespace engine
