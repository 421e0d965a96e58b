/*
 * Chooses between a material shared by name and a private copy made on demand.
 */
#include "engine/render/renderer.h"

#include "engine/core/field_visitor.h"
#include "engine/render/material_library.h"

namespace engine {

void Renderer::Visit(FieldVisitor& v) {
  Behaviour::Visit(v);
  v.Field("sortingLayerName", sortingLayerName);
  v.Field("sortingOrder", sortingOrder);
  v.Field("material", materialName_);
}

Material& Renderer::sharedMaterial() const { return MaterialLibrary::Shared(materialName_); }

void Renderer::SetSharedMaterial(const std::string& name) {
  materialName_ = name;
  // Otherwise the old copy would go on hiding the newly named material.
  ownMaterial_.reset();
}

Material& Renderer::material() {
  // The copy is a snapshot: later changes to the shared material do not reach it.
  if (!ownMaterial_) ownMaterial_ = std::make_unique<Material>(sharedMaterial());
  return *ownMaterial_;
}

const Material& Renderer::activeMaterial() const { return ownMaterial_ ? *ownMaterial_ : sharedMaterial(); }

}  // namespace engine
