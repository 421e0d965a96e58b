/*
 * Works out the centred 9:16 play area for an output size and keeps both in per-world state, which
 * SetSize replaces together.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world_local.h"

namespace engine {
namespace {
// Each world has its own output (a window, a headless canvas, a picture being rendered).
struct ScreenState {
  glm::ivec2 size{1080, 1920};
  // Computed from size, so it has to be declared after it.
  PixelRect playArea = Screen::PlayAreaFor(size);
};
WorldLocal<ScreenState> g_screen;
}  // namespace

int Screen::width() { return g_screen->size.x; }
int Screen::height() { return g_screen->size.y; }
PixelRect Screen::playArea() { return g_screen->playArea; }

PixelRect Screen::playAreaTopLeft() {
  PixelRect r = g_screen->playArea;
  r.y = g_screen->size.y - (r.y + r.height);
  return r;
}

PixelRect Screen::PlayAreaFor(glm::ivec2 size) {
  const int w = std::max(size.x, 1), h = std::max(size.y, 1);
  // Tries the full width first: 1000 × 1000 would need 1778 rows, so the height limits it and the
  // area becomes 563 × 1000.
  int areaW = w, areaH = static_cast<int>(std::lround(w / kPlayAspect));
  if (areaH > h) {
    areaH = h;
    areaW = static_cast<int>(std::lround(h * kPlayAspect));
  }
  return {(w - areaW) / 2, (h - areaH) / 2, areaW, areaH};
}

void Screen::SetSize(glm::ivec2 size) { *g_screen = {size, PlayAreaFor(size)}; }

}  // namespace engine
