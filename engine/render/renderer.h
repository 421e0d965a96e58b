#pragma once
// Base of everything drawn in the world: its sorting layer and order and its material.
// Subclasses append their triangles in Draw().
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

namespace engine {

struct RenderContext;

class Renderer : public Behaviour {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void Visit(FieldVisitor& v) override;

  // The shared material named in the scene (or the default one).
  Material& sharedMaterial() const;
  void SetSharedMaterial(const std::string& name);
  // This renderer's own copy of its material, made on first use; changing it affects only
  // this renderer.
  Material& material();
  // What is drawn with: the own copy if there is one, else the shared material.
  const Material& activeMaterial() const;

  virtual void Draw(RenderContext& context) = 0;

 private:
  std::string materialName_;
  std::unique_ptr<Material> ownMaterial_;
};

}  // namespace engine
