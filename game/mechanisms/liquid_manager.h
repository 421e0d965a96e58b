#pragma once
// Draws the drops of a level's liquid as one body of water. Each frame, after the world and
// before the UI, the liquid camera (which sees only the drops' layer, and is kept where the main
// camera looks) draws into a screen-sized target cleared to transparent, and the target is laid
// over the play area tinted with the liquid material's colour. The target comes from the render
// system's pool and goes back to it in the same frame, so a frame allocates nothing here.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/screen_overlay.h"

namespace game {

class LiquidManager : public engine::Behaviour, public engine::ScreenOverlay {
  PARABOLA_COMPONENT(LiquidManager, engine::Behaviour)
 public:
  // Under every UI canvas (their orders are 0 and up).
  static constexpr int kOverlayOrder = -100;

  void Visit(engine::FieldVisitor& v) override;

  // Tints the shared liquid material; every level's liquid is drawn with it.
  void SetMaterialColor(const engine::Color& color);

  int overlayOrder() const override { return kOverlayOrder; }
  void DrawOverlay(engine::RenderContext& context) override;

  std::string _material = "Liquid";  // the shared compositing material, by name
  engine::Ref<engine::Camera> _liquidCamera;

 private:
  // The liquid camera looks where the main camera does (a follow-the-ball map scrolls).
  void FollowMainCamera(engine::Camera& liquid) const;
};

}  // namespace game
