#pragma once
// What a renderer gets when it is asked to draw: the draw list, the sprites, and the mapping
// from world units to output pixels of the camera being drawn.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

class DrawList;
class SpriteLibrary;
class FontLibrary;
class GlyphAtlas;
class RenderDevice;
class Camera;

// World to output pixels: x to the right, y down, origin at the output's top-left corner.
struct WorldToDraw {
  glm::vec2 eye{0, 0};
  glm::vec2 centre{0, 0};
  float pixelsPerUnit = 100;

  static WorldToDraw Of(const Camera& camera);
  glm::vec2 operator()(glm::vec2 world) const {
    return {centre.x + (world.x - eye.x) * pixelsPerUnit, centre.y - (world.y - eye.y) * pixelsPerUnit};
  }
  // A point given in an object's local space.
  glm::vec2 operator()(const glm::mat4& localToWorld, glm::vec2 local) const {
    const glm::vec4 w = localToWorld * glm::vec4(local, 0, 1);
    return (*this)(glm::vec2(w));
  }
};

struct RenderContext {
  DrawList& draw;
  SpriteLibrary& sprites;
  FontLibrary& fonts;
  GlyphAtlas& glyphs;
  RenderDevice& device;
  WorldToDraw toDraw;
  float time = 0;  // unscaled seconds, for effects that animate while drawing
};

}  // namespace engine
