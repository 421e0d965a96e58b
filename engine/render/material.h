#pragma once
// A material: a tint, a main texture (a sprite name) and its offset and scale. Offsets wrap,
// so changing the offset over time scrolls the picture. Materials are shared by name; a
// renderer that changes its own material works on a private copy.
#include <map>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/color.h"

namespace engine {

class FieldVisitor;

class Material {
 public:
  explicit Material(std::string name = "Default") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  Color color = Color::white();
  std::string mainTexture;  // sprite name; empty draws the renderer's own sprite or plain colour
  glm::vec2 mainTextureOffset{0, 0};
  glm::vec2 mainTextureScale{1, 1};

  // Named properties a shader would read ("_MainTex" offsets, "_Offset" vectors, colours).
  void SetTextureOffset(const std::string& property, glm::vec2 offset);
  glm::vec2 GetTextureOffset(const std::string& property) const;
  void SetVector(const std::string& property, glm::vec4 value) { vectors_[property] = value; }
  glm::vec4 GetVector(const std::string& property) const;
  void SetColor(const std::string& property, const Color& value);
  Color GetColor(const std::string& property) const;

  void Visit(FieldVisitor& v);

 private:
  std::string name_;
  std::map<std::string, glm::vec4> vectors_;
  std::map<std::string, Color> colors_;
};

}  // namespace engine
