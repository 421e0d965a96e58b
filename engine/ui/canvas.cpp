/*
 * Converts between canvas units, bottom-left pointer pixels and top-left draw pixels, and draws a
 * canvas's graphics with them. The conversions share one scale, taken from the play area's height,
 * so x and y scale alike. DrawOverlay walks the UI tree and sets the clip before it draws a
 * graphic.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_context.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tree.h"

namespace engine {

void Canvas::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("sortingOrder", sortingOrder);
}

float Canvas::ScaleFactor() { return static_cast<float>(Screen::playArea().height) / kReferenceResolution.y; }

glm::vec2 Canvas::CanvasToDraw(glm::vec2 p) {
  const PixelRect area = Screen::playAreaTopLeft();
  const float scale = ScaleFactor();
  // Flips y: with a 960-pixel-high area at y 0 the scale is 0.5, so canvas y 1920 gives 960 - 960
  // = 0, the top.
  return {area.x + p.x * scale, area.y + area.height - p.y * scale};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) {
  const PixelRect area = Screen::playArea();
  return (screen - glm::vec2(area.x, area.y)) / ScaleFactor();
}

PixelRect Canvas::CanvasRectToDraw(glm::vec2 min, glm::vec2 max) {
  const glm::vec2 topLeft = CanvasToDraw({min.x, max.y}), bottomRight = CanvasToDraw({max.x, min.y});
  // Rounds outwards, 10.4 to 20.2 becoming 10 to 21, so partly covered edge pixels stay inside the
  // clip.
  const int x0 = static_cast<int>(std::floor(topLeft.x)), y0 = static_cast<int>(std::floor(topLeft.y));
  const int x1 = static_cast<int>(std::ceil(bottomRight.x)), y1 = static_cast<int>(std::ceil(bottomRight.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Canvas::DrawOverlay(RenderContext& context) {
  if (!enabled()) return;
  UiTree::Walk(gameObject(), [&context](const UiElement& element) {
    for (const auto& c : element.object->components()) {
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (!graphic || !graphic->enabled()) continue;
      // Set even when there is no clip, or the previous element's clip would carry over.
      context.draw.SetClip(element.clip ? std::optional(CanvasRectToDraw(element.clip->first, element.clip->second))
                                        : std::nullopt);
      graphic->Draw(context, element);
    }
  });
  context.draw.SetClip(std::nullopt);
}

}  // namespace engine

PARABOLA_REGISTER_COMPONENT(engine::Canvas)
