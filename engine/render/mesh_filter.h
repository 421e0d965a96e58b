#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter final : public Component {
  PARABOLA_COMPONENT(MeshFilter, Component)

  Mesh mesh;
};

}  // namespace engine
