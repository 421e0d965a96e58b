#pragma once
// Draws the world each frame: clears the output, fills the letterbox bars, draws every enabled
// renderer on an active object sorted by layer, order and hierarchy position as the main camera
// sees it, then the screen overlays (UI canvases). Owns the sprites, fonts and glyphs. The lists it sorts
// are kept between frames, so a steady frame allocates nothing here.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/world_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_library.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/render_target_pool.h"
#include "engine/render/sprite_library.h"

namespace engine {

class Camera;
class GameObject;
class Renderer;
class RenderDevice;
class ScreenOverlay;
class World;

class RenderSystem final : public WorldSystem {
 public:
  // Sprites are looked up in contentDir/sprites, fonts in contentDir/fonts and the system's
  // font folders.
  RenderSystem(World& world, RenderDevice& device, const std::filesystem::path& contentDir);

  // The render system of the current world, if it has one.
  static RenderSystem* Current();

  void BeginFrame() override;
  void Render() override;
  int order() const override { return 1000; }

  RenderDevice& device() { return device_; }
  SpriteLibrary& sprites() { return sprites_; }
  FontLibrary& fonts() { return fonts_; }
  GlyphAtlas& glyphs() { return glyphs_; }
  int lastDrawCalls() const { return draw_.drawCalls(); }

  // Whether frames are drawn (on by default). A headless run turns it off for every frame but
  // the one it captures: its pixels are never seen, and drawing them is most of a frame's cost.
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  bool drawing() const { return drawing_; }

  RenderTargetPool& targets() { return targets_; }
  // Draws what `camera` sees of the layers in its culling mask into `target`, cleared to
  // transparent first (a pass such as the liquid's, run from a screen overlay or a behaviour).
  // Nothing happens while drawing is off.
  void RenderCameraInto(const Camera& camera, TextureId target);
  // Draws a target over the whole play area, tinted; call it while the frame is drawn (from a
  // screen overlay's DrawOverlay), as what is queued outside drawing is dropped.
  void DrawTargetOverPlayArea(TextureId target, const Color& tint);

  // Writes the last drawn frame to a PNG; false (with a message naming the file) on failure.
  bool SaveScreenshot(const std::string& path);

 private:
  struct SortedRenderer {
    Renderer* renderer;
    int layer;
    int order;
    int sequence;
  };
  struct SortedOverlay {
    ScreenOverlay* overlay;
    int order;
    int sequence;
  };

  void SyncScreenSize();
  void Collect(GameObject* go, std::vector<SortedRenderer>& renderers, bool withOverlays);
  void DrawBackground();
  void DrawWorld();
  // Sorts `list` and draws the renderers in it that `camera` sees.
  void DrawRenderers(std::vector<SortedRenderer>& list, const Camera& camera);
  void DrawOverlays();

  World& world_;
  RenderDevice& device_;
  SpriteLibrary sprites_;
  FontLibrary fonts_;
  GlyphAtlas glyphs_;
  DrawList draw_;
  RenderTargetPool targets_;
  std::vector<SortedRenderer> renderers_;
  std::vector<SortedRenderer> passRenderers_;
  std::vector<SortedOverlay> overlays_;
  int sequence_ = 0;
  bool drawing_ = true;
};

}  // namespace engine
