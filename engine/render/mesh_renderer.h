#pragma once
// Draws the MeshFilter's mesh on its object with the material's colour and main texture
// (a sprite name; plain colour without one). The material's offset and scale move and repeat
// the texture, wrapping.
#include <cstdint>
#include <vector>

#include "engine/render/render_types.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
  PARABOLA_COMPONENT(MeshRenderer, Renderer)

  void Draw(RenderContext& context) override;

 private:
  std::vector<Vertex> vertices_;
};

}  // namespace engine
