/*
 * Turns the mesh of the object's MeshFilter into output-pixel vertices and hands them, with the
 * mesh's own indices, to the draw list. An object without a filter or without triangles draws
 * nothing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace engine {

void MeshRenderer::Draw(RenderContext& context) {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || filter->mesh.triangles.empty()) return;
  const Mesh& mesh = filter->mesh;
  const Material& m = activeMaterial();
  const bool textured = !m.mainTexture.empty();
  const Rgba8 color = Rgba8::From(m.color);
  const glm::mat4 localToWorld = transform()->localToWorldMatrix();
  // Cleared, not replaced, so the buffer keeps its capacity from one draw to the next.
  vertices_.clear();
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    // A vertex with no uv of its own takes the texture's middle.
    const glm::vec2 uvUp =
        textured && i < mesh.uv.size() ? mesh.uv[i] * m.mainTextureScale + m.mainTextureOffset : glm::vec2(0.5f);
    // Mesh v runs upwards and texture v downwards, hence the flip: 0.25 becomes 0.75.
    vertices_.push_back({context.toDraw(localToWorld, mesh.vertices[i]), color, {uvUp.x, 1 - uvUp.y}});
  }
  if (textured)
    context.draw.AddWrappedTriangles(context.sprites.Get(m.mainTexture)->texture.id, vertices_, mesh.triangles);
  else  // plain colour: nothing to repeat
    context.draw.AddTriangles(context.sprites.white().texture.id, vertices_, mesh.triangles);
}

}  // namespace engine

PARABOLA_REGISTER_COMPONENT(engine::MeshRenderer)
