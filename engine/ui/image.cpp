/*
 * Turns an image into textured triangles when Draw runs: it picks the sprite, fits the rectangle,
 * lets ImageFill cut the shown part in the element's own space, then maps the vertices to draw
 * space for the draw list. The scratch vectors are members, so their capacity carries over from
 * one draw to the next.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_context.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"

namespace engine {

void Image::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("sprite", sprite);
  v.Field("imageType", type);  // "type" names the component in scene files
  v.Field("preserveAspect", preserveAspect);
  v.Field("fillMethod", fillMethod);
  v.Field("fillOrigin", fillOrigin);
  v.Field("fillAmount", fillAmount);
  v.Field("fillClockwise", fillClockwise);
}

const Sprite* Image::activeSprite() const {
  RenderSystem* render = RenderSystem::Current();
  if (!render) return nullptr;
  return render->sprites().Get(overrideSprite.empty() ? sprite : overrideSprite);
}

void Image::SetNativeSize() {
  const Sprite* s = activeSprite();
  auto* rt = GetComponent<RectTransform>();
  if (!s || !rt) return;
  rt->SetSizeWithCurrentAnchors(0, s->authoredSize.x);
  rt->SetSizeWithCurrentAnchors(1, s->authoredSize.y);
}

RectTransform::Rect Image::DrawRect(const RectTransform::Rect& rect, const Sprite* s) const {
  if (!preserveAspect || !s || s->authoredSize.x <= 0 || s->authoredSize.y <= 0) return rect;
  // The smaller ratio keeps both sides inside: a 100 × 50 sprite in a 200 × 200 rectangle gets
  // min(2, 4) = 2 and is drawn 200 × 100, centred.
  const float scale = std::min(rect.size.x / s->authoredSize.x, rect.size.y / s->authoredSize.y);
  const glm::vec2 size = s->authoredSize * scale;
  return {rect.center() - size * 0.5f, size};
}

void Image::Draw(RenderContext& context, const UiElement& element) {
  const Sprite* s = context.sprites.Get(overrideSprite.empty() ? sprite : overrideSprite);
  const TextureId texture = s ? s->texture.id : context.sprites.white().texture.id;
  // Simple images force a full horizontal fill, so a leftover fillAmount of 0.3 has no effect on
  // them.
  const FillSettings fill{type == ImageType::Filled ? fillMethod : FillMethod::Horizontal, fillOrigin,
                          type == ImageType::Filled ? fillAmount : 1.f, fillClockwise};
  ImageFill::Build(DrawRect(element.rect, s), fill, fillVertices_, fillIndices_);
  const Rgba8 color = Rgba8::From(DrawColor());
  // Vertices must keep ImageFill's order, because fillIndices_ is passed on unchanged.
  vertices_.clear();
  for (const FillVertex& f : fillVertices_)
    vertices_.push_back({Canvas::CanvasToDraw(element.ToCanvas(f.position)), color, {f.uv.x, 1 - f.uv.y}});
  context.draw.AddTriangles(texture, vertices_, fillIndices_);
}

}  // namespace engine

PARABOLA_REGISTER_COMPONENT(engine::Image)
