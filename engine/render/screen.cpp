#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
glm::ivec2 g_size{1080, 1920};
PixelRect g_playArea = Screen::PlayAreaFor(g_size);
}  // namespace

int Screen::width() { return g_size.x; }
int Screen::height() { return g_size.y; }
PixelRect Screen::playArea() { return g_playArea; }

PixelRect Screen::playAreaTopLeft() {
  PixelRect r = g_playArea;
  r.y = g_size.y - (r.y + r.height);
  return r;
}

PixelRect Screen::PlayAreaFor(glm::ivec2 size) {
  const int w = std::max(size.x, 1), h = std::max(size.y, 1);
  int areaW = w, areaH = static_cast<int>(std::lround(w / kPlayAspect));
  if (areaH > h) {
    areaH = h;
    areaW = static_cast<int>(std::lround(h * kPlayAspect));
  }
  return {(w - areaW) / 2, (h - areaH) / 2, areaW, areaH};
}

void Screen::SetSize(glm::ivec2 size) {
  g_size = size;
  g_playArea = PlayAreaFor(size);
}

}  // namespace engine
