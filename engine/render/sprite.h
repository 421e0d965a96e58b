#pragma once
// A rasterised sprite: a texture and the size it was authored at. SVG sprites are drawn at
// kPixelsPerUnit authoring pixels per world unit (a 100 × 100 file is one unit square), and the
// canvas treats one authoring pixel as one reference unit (a sprite's native size).
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/render_types.h"

namespace engine {

struct Sprite {
  static constexpr float kPixelsPerUnit = 100;

  std::string name;
  TextureInfo texture;
  glm::vec2 authoredSize{100, 100};  // in authoring pixels (the SVG's own size)
  glm::vec2 pivot{0.5f, 0.5f};        // 0..1 from the bottom-left corner
  bool standIn = false;                // drawn instead of a file that could not be loaded

  glm::vec2 worldSize() const { return authoredSize / kPixelsPerUnit; }
};

}  // namespace engine
