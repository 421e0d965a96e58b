#pragma once
// Something drawn over the world in screen space after every camera (a UI canvas). The render
// system finds overlays on active objects and draws them by `overlayOrder`, then hierarchy order.
namespace engine {

struct RenderContext;

class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;
  virtual int overlayOrder() const = 0;
  virtual void DrawOverlay(RenderContext& context) = 0;
};

}  // namespace engine
