#pragma once
// The root of a screen-space UI: its descendants with RectTransforms are laid out on a
// 1080 × 1920 reference canvas that is scaled onto the screen's 9:16 play area and drawn over
// the world, canvases by sorting order, elements in hierarchy order (later ones on top).
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/behaviour.h"
#include "engine/render/render_types.h"
#include "engine/render/screen_overlay.h"

namespace engine {

class Canvas final : public Behaviour, public ScreenOverlay {
  PARABOLA_COMPONENT(Canvas, Behaviour)

  static constexpr glm::vec2 kReferenceResolution{1080, 1920};

  int sortingOrder = 0;

  void Visit(FieldVisitor& v) override;
  int overlayOrder() const override { return sortingOrder; }
  void DrawOverlay(RenderContext& context) override;

  // Screen pixels per canvas unit.
  static float ScaleFactor();
  // Canvas point (origin bottom-left) to screen pixels with the backends' top-left origin…
  static glm::vec2 CanvasToDraw(glm::vec2 canvasPoint);
  // …and screen pixels as pointers report them (origin bottom-left) to canvas points.
  static glm::vec2 ScreenToCanvas(glm::vec2 screenPoint);
  // A clip rectangle in canvas space as output pixels.
  static PixelRect CanvasRectToDraw(glm::vec2 min, glm::vec2 max);
};

}  // namespace engine
