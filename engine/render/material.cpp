/*
 * Stores a material's tint, main texture placement and named properties. The main texture's offset
 * and the main colour are routed to public fields, so access by name and by field sees the same
 * value; other names go to maps.
 */
#include "engine/render/material.h"

#include "engine/core/field_visitor.h"

namespace engine {
namespace {
constexpr const char* kMainTex = "_MainTex";
constexpr const char* kMainColor = "_Color";
}  // namespace

void Material::SetTextureOffset(const std::string& property, glm::vec2 offset) {
  if (property == kMainTex)
    mainTextureOffset = offset;
  else
    vectors_[property + "_ST"] = {offset, 0, 0};
}

glm::vec2 Material::GetTextureOffset(const std::string& property) const {
  if (property == kMainTex) return mainTextureOffset;
  // Other offsets share the vector map under a suffixed name: "_Detail" is kept as "_Detail_ST".
  // One never set reads as zero.
  return glm::vec2(GetVector(property + "_ST"));
}

glm::vec4 Material::GetVector(const std::string& property) const {
  auto it = vectors_.find(property);
  return it == vectors_.end() ? glm::vec4(0) : it->second;
}

void Material::SetColor(const std::string& property, const Color& value) {
  if (property == kMainColor)
    color = value;
  else
    colors_[property] = value;
}

Color Material::GetColor(const std::string& property) const {
  if (property == kMainColor) return color;
  auto it = colors_.find(property);
  // White leaves a tinted picture unchanged.
  return it == colors_.end() ? Color::white() : it->second;
}

void Material::Visit(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("mainTexture", mainTexture);
  v.Field("mainTextureOffset", mainTextureOffset);
  v.Field("mainTextureScale", mainTextureScale);
}

}  // namespace engine
