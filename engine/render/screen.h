#pragma once
// The output the game is drawn to, in pixels: its whole size and the 9:16 play area inside it
// (letterboxed when the window has another shape). Pointer positions use the same pixels with
// the origin at the bottom-left corner. The render system keeps this up to date.
#include <glm/vec2.hpp>

#include "engine/render/render_types.h"

namespace engine {

class Screen {
 public:
  static constexpr float kPlayAspect = 9.f / 16.f;  // width over height

  static int width();
  static int height();
  // The play area with a bottom-left origin, like pointer positions.
  static PixelRect playArea();
  // The same area with the top-left origin the backends draw with.
  static PixelRect playAreaTopLeft();

  // The largest 9:16 rectangle centred in an output of `size` (bottom-left origin).
  static PixelRect PlayAreaFor(glm::ivec2 size);
  static void SetSize(glm::ivec2 size);
};

}  // namespace engine
