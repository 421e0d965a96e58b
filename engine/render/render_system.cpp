/*
 * Draws a frame in layers: the background, the world through the main camera, then the screen
 * overlays. Render first syncs Screen with the device's size, since the later steps measure by it,
 * then collects the active objects' renderers and overlays afresh, sorts them and lets them add to
 * one shared draw list, which is flushed at the end. RenderCameraInto runs the same collect and
 * sort into a texture, and leaves the draw list's clip and the frame's own lists as it found them.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/screen_overlay.h"
#include "engine/render/sorting_layers.h"

namespace engine {
namespace {
// The bars around the play area are the background colour, darkened.
constexpr float kLetterboxShade = 0.82f;

}  // namespace

// The camera's position lands in the middle of the play area: an area at x 100 and 800 wide puts
// it at x 500.
WorldToDraw WorldToDraw::Of(const Camera& camera) {
  const PixelRect area = Screen::playAreaTopLeft();
  const glm::vec3 eye = camera.transform()->position();
  return {{eye.x, eye.y}, {area.x + area.width * 0.5f, area.y + area.height * 0.5f}, camera.pixelsPerUnit()};
}

RenderSystem::RenderSystem(World& world, RenderDevice& device, const std::filesystem::path& contentDir)
    : world_(world),
      device_(device),
      sprites_(device, contentDir / "sprites"),
      fonts_(device, FontLibrary::DefaultSearchDirs(contentDir)),
      glyphs_(device),
      targets_(device) {
  // Screen must know the output size before the sprite scale is taken from the play area's height.
  SyncScreenSize();
  sprites_.SetScale(SpriteLibrary::ScaleForOutputHeight(Screen::playArea().height));
}

RenderSystem* RenderSystem::Current() {
  World* world = World::Current();
  return world ? world->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SyncScreenSize() { Screen::SetSize(device_.OutputSize()); }

void RenderSystem::BeginFrame() { SyncScreenSize(); }

void RenderSystem::Render() {
  SyncScreenSize();
  if (!drawing_) return;
  device_.SetRenderTarget(0);
  draw_.Begin(device_);
  renderers_.clear();
  overlays_.clear();
  sequence_ = 0;
  for (GameObject* root : world_.roots()) Collect(root, renderers_, true);
  DrawBackground();
  DrawWorld();
  DrawOverlays();
  draw_.Flush();
}

void RenderSystem::Collect(GameObject* go, std::vector<SortedRenderer>& renderers, bool withOverlays) {
  // An inactive object hides its whole subtree, as the walk stops here.
  if (!go->activeInHierarchy()) return;
  for (const auto& c : go->components()) {
    // sequence_ counts in tree order, parents before children, and settles ties when sorting.
    if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->enabled())
      renderers.push_back({r, SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder, sequence_++});
    if (auto* o = dynamic_cast<ScreenOverlay*>(c.get()); withOverlays && o && c->IsEnabledSelf())
      overlays_.push_back({o, o->overlayOrder(), sequence_++});
  }
  for (Transform* child : go->transform()->children()) Collect(child->gameObject(), renderers, withOverlays);
}

void RenderSystem::DrawBackground() {
  const Camera* camera = Camera::main();
  // With no camera the background is black, the world is skipped and overlays are still drawn.
  const Color background = camera ? camera->backgroundColor : Color::black();
  const PixelRect area = Screen::playAreaTopLeft();
  // Only bars need the darker colour; an output that is all play area is filled once.
  if (area.width < Screen::width() || area.height < Screen::height())
    device_.Clear({background.r * kLetterboxShade, background.g * kLetterboxShade, background.b * kLetterboxShade, 1});
  draw_.SetBackdrop(area, background);
}

void RenderSystem::DrawRenderers(std::vector<SortedRenderer>& list, const Camera& camera) {
  // std::sort does not keep the order of equal entries, so sequence decides last; without it,
  // overlapping renderers of one layer and order could change places.
  std::sort(list.begin(), list.end(), [](const SortedRenderer& a, const SortedRenderer& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  RenderContext context{draw_,   sprites_, fonts_, glyphs_, device_, WorldToDraw::Of(camera),
                        static_cast<float>(world_.time().unscaledTime)};
  for (const SortedRenderer& entry : list)
    if (camera.Sees(entry.renderer->gameObject()->layer())) entry.renderer->Draw(context);
}

void RenderSystem::DrawWorld() {
  Camera* camera = Camera::main();
  if (!camera) return;
  // The clip keeps the world out of the bars.
  draw_.SetClip(Screen::playAreaTopLeft());
  DrawRenderers(renderers_, *camera);
  draw_.SetClip(std::nullopt);
}

void RenderSystem::RenderCameraInto(const Camera& camera, TextureId target) {
  if (!drawing_) return;
  // What is queued so far belongs to the output, so it goes out before the target changes.
  draw_.Flush();
  const std::optional<PixelRect> clip = draw_.clip();
  draw_.SetClip(std::nullopt);
  device_.SetRenderTarget(target);
  device_.Clear(Color::clear());
  passRenderers_.clear();
  // A separate list and no overlays: renderers_ and overlays_ stay untouched for a loop that may
  // be running over them.
  for (GameObject* root : world_.roots()) Collect(root, passRenderers_, false);
  DrawRenderers(passRenderers_, camera);
  // Flushed while the target is still set; later it would go to the output.
  draw_.Flush();
  device_.SetRenderTarget(0);
  draw_.SetClip(clip);
}

void RenderSystem::DrawTargetOverPlayArea(TextureId target, const Color& tint) {
  const PixelRect area = Screen::playAreaTopLeft();
  const glm::ivec2 size = device_.OutputSize();
  const Rgba8 color = Rgba8::From(tint);
  const float x0 = static_cast<float>(area.x), y0 = static_cast<float>(area.y);
  const float x1 = x0 + area.width, y1 = y0 + area.height;
  // The target is the output's size; the play area is the part of it that is shown.
  const glm::vec2 uv0{x0 / size.x, y0 / size.y}, uv1{x1 / size.x, y1 / size.y};
  // On an output 1000 pixels wide with the play area from x 100 to 900, u runs from 0.1 to 0.9.
  draw_.AddQuad(target, {Vertex{{x0, y1}, color, {uv0.x, uv1.y}}, Vertex{{x1, y1}, color, {uv1.x, uv1.y}},
                         Vertex{{x1, y0}, color, {uv1.x, uv0.y}}, Vertex{{x0, y0}, color, {uv0.x, uv0.y}}});
}

void RenderSystem::DrawOverlays() {
  std::sort(overlays_.begin(), overlays_.end(), [](const SortedOverlay& a, const SortedOverlay& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  // Overlays get the default mapping, not a camera's: world (1, 1) would come out at (100, -100),
  // above the output.
  WorldToDraw none;
  RenderContext context{draw_, sprites_, fonts_, glyphs_, device_, none, static_cast<float>(world_.time().unscaledTime)};
  for (const SortedOverlay& entry : overlays_) entry.overlay->DrawOverlay(context);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  std::string error;
  if (device_.SavePng(path, error)) {
    LogInfo("screenshot saved to " + path);
    return true;
  }
  LogError("cannot save the screenshot " + path + ": " + error);
  return false;
}

}  // namespace engine
