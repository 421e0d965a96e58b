#pragma once
// An orthographic 2D camera looking down -z. `orthographicSize` is half the visible height in
// world units; the visible area fills the screen's 9:16 play area. Points on screen are pixels
// with the origin at the bottom-left corner (as pointer positions are).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/render/render_types.h"

namespace engine {

class Camera final : public Behaviour {
  PARABOLA_COMPONENT(Camera, Behaviour)

  float orthographicSize = 9.6f;
  Color backgroundColor = Color::FromBytes(0x8E, 0xD8, 0xF8);
  // The object layers it draws, one bit per layer (all by default).
  int cullingMask = -1;

  void Visit(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  // A world torn down runs no callbacks, so the camera also leaves the live list here.
  ~Camera() override;

  // The first enabled camera of the current world tagged "MainCamera", else its first enabled
  // camera; may be null.
  static Camera* main();

  // Play area in screen pixels (bottom-left origin).
  PixelRect pixelRect() const;
  float aspect() const;
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1) != 0; }
  // Screen pixels per world unit.
  float pixelsPerUnit() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // z of the result is the camera's z plus `screen.z` (what a caller wants on the 2D plane is 0).
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
};

}  // namespace engine
