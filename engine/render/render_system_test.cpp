/*
 * Runs whole world frames against a device that records draw calls, then compares the recorded
 * vertices, fills and clears with positions worked out by hand. The fixture builds the world, a
 * tagged main camera and a log capture; AddSprite places objects, and Frame clears the record
 * before running one frame, so its result holds that frame alone. With the output at 1080 × 1920
 * and 19.2 units of height in view, one unit is 100 pixels, and a one-unit-wide sprite at x = 0
 * starts at pixel 490. The pool and material tests check state directly and need no frame.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "engine/backends/null/null_render_device.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_target_pool.h"
#include "engine/render/screen.h"
#include "engine/render/screen_overlay.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// A world drawn by the null device at 1080 × 1920 with a camera at the origin.
class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() {
    render = world.AddSystem<RenderSystem>(world, device, PARABOLA_TEST_DATA_DIR);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    // Only messages logged from here on are collected; the old sink is kept for the destructor to
    // put back.
    previousSink = SetLogSink([this](LogLevel, std::string_view m) { messages.emplace_back(m); });
  }
  // The body runs before the members are destroyed, so anything logged while the world is torn
  // down no longer reaches messages, which goes before world does.
  ~RenderFixture() override { SetLogSink(previousSink); }

  // Returns the renderer so that a test can still change its fields, or reach its object, before
  // the frame is run.
  SpriteRenderer* AddSprite(const std::string& name, glm::vec3 at, const std::string& sprite = "square") {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    return r;
  }

  // Draw calls of one frame.
  std::vector<NullRenderDevice::DrawCall> Frame() {
    device.ClearRecord();
    world.Frame(1.f / 60);
    return device.draws();
  }

  // Declared before world so that it outlives the render system, whose target pool destroys its
  // textures through the device.
  NullRenderDevice device{{1080, 1920}};
  World world;
  RenderSystem* render = nullptr;
  std::vector<std::string> messages;
  LogSink previousSink;
};

TEST_F(RenderFixture, SpriteIsPlacedByCameraAtOneHundredPixelsPerUnit) {
  AddSprite("a", {1, 2, 0});  // square.svg declares 100 × 50: one unit by half a unit
  const auto draws = Frame();
  ASSERT_EQ(draws.size(), 1u);
  const auto& v = draws[0].vertices;
  ASSERT_EQ(v.size(), 4u);
  // Bottom-left corner: x = 540 + (1 - 0.5) * 100, y = 960 - (2 - 0.25) * 100 (y down).
  EXPECT_FLOAT_EQ(v[0].position.x, 590);
  EXPECT_FLOAT_EQ(v[0].position.y, 785);
  // The opposite corner, top right: 540 + 1.5 * 100 across and 960 - 2.25 * 100 down.
  EXPECT_FLOAT_EQ(v[2].position.x, 690);
  EXPECT_FLOAT_EQ(v[2].position.y, 735);
  EXPECT_EQ(v[0].uv, glm::vec2(0, 1));  // the picture's bottom-left
}

TEST_F(RenderFixture, LetterboxKeepsNineBySixteenAndScreenPointsRoundTrip) {
  device.SetOutputSize({1000, 1000});
  // The screen size follows the device when a frame runs, so the play area is read only after one.
  Frame();
  // Full width would need 1000 / (9 / 16) = 1778 rows, so the height is held at 1000 and the width
  // becomes 562.5, rounded to 563. The left bar is (1000 - 563) / 2, cut to 218.
  EXPECT_EQ(Screen::playArea(), (PixelRect{218, 0, 563, 1000}));
  // The bars are the background darkened; the play area is the background itself.
  ASSERT_EQ(device.fills().size(), 1u);
  EXPECT_EQ(device.fills()[0].area, (PixelRect{218, 0, 563, 1000}));
  EXPECT_EQ(device.fills()[0].color, Camera::main()->backgroundColor);
  EXPECT_LT(device.lastClear().b, Camera::main()->backgroundColor.b);
  Camera* cam = Camera::main();
  const glm::vec3 world{2.5f, -4, 0};
  // The round trip shows only that the two conversions undo each other; the top edge check below
  // pins the scale itself.
  const glm::vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world));
  EXPECT_NEAR(back.x, world.x, 1e-4);
  EXPECT_NEAR(back.y, world.y, 1e-4);
  // The play area's top edge is 9.6 units above the camera.
  EXPECT_NEAR(cam->ScreenToWorldPoint({500, 1000, 0}).y, 9.6f, 1e-4);
}

TEST_F(RenderFixture, SortsByLayerThenOrderThenHierarchy) {
  AddSprite("front", {0, 0, 0})->sortingLayerName = "Foreground";
  AddSprite("late", {1, 0, 0})->sortingOrder = 5;
  AddSprite("first", {2, 0, 0});
  AddSprite("second", {3, 0, 0});
  AddSprite("back", {4, 0, 0})->sortingLayerName = "Background";
  const auto draws = Frame();
  std::vector<float> xs;  // all sprites share a texture, so one batch in draw order
  ASSERT_EQ(draws.size(), 1u);
  for (size_t i = 0; i < draws[0].vertices.size(); i += 4) xs.push_back(draws[0].vertices[i].position.x);
  // Left edges are 490 + 100 * x: back (4) by its layer, first (2) and second (3) in creation
  // order, late (1) after them by its order of 5, and front (0) last by its layer.
  EXPECT_EQ(xs, (std::vector<float>{890, 690, 790, 590, 490}));
}

TEST_F(RenderFixture, MissingAndBrokenSpritesAreReportedOnceAndDrawnAsStandIns) {
  AddSprite("a", {0, 0, 0}, "nope");
  AddSprite("b", {0, 0, 0}, "nope");
  AddSprite("c", {0, 0, 0}, "../escape");
  Frame();
  Frame();
  // Two sprites over two frames ask for the same absent picture and give one message; the path
  // that climbs out of the folder gives the other.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("nope.svg"), std::string::npos);
  EXPECT_NE(messages[1].find("leaves the sprite folder"), std::string::npos);
  EXPECT_TRUE(render->sprites().Get("nope")->standIn);
  EXPECT_EQ(render->sprites().Get("nope")->worldSize(), glm::vec2(1, 1));
}

// One sprite is switched off through its object and the other through the component, and either
// switch alone must keep it out.
TEST_F(RenderFixture, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
  AddSprite("off", {0, 0, 0})->gameObject()->SetActive(false);
  AddSprite("disabled", {0, 0, 0})->SetEnabled(false);
  EXPECT_TRUE(Frame().empty());
}

TEST_F(RenderFixture, ScrolledMaterialOffsetWrapsIntoTwoPieces) {
  SpriteRenderer* r = AddSprite("belt", {0, 0, 0});
  r->material().mainTextureOffset = {0.25f, 0};
  const auto draws = Frame();
  ASSERT_EQ(draws.size(), 1u);
  // Cut at u = 1: the left piece shows u 0.25..1, the right piece 0..0.25 of the picture.
  const auto& v = draws[0].vertices;
  float minU = 1, maxU = 0;
  for (const Vertex& x : v) {
    minU = std::min(minU, x.uv.x);
    maxU = std::max(maxU, x.uv.x);
  }
  // The pieces cover the quad exactly once.
  const auto& idx = draws[0].indices;
  float area = 0;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const glm::vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    // Half the cross product of two edges is the triangle's area; the absolute value makes the
    // winding irrelevant.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  EXPECT_NEAR(area, 100 * 50, 1e-2);
  EXPECT_FLOAT_EQ(minU, 0);
  EXPECT_FLOAT_EQ(maxU, 1);
  // The cut sits three quarters of the way across the 100-pixel quad.
  const bool hasCut = std::any_of(v.begin(), v.end(), [](const Vertex& x) { return std::abs(x.position.x - 565) < 1e-3; });
  // The quad starts at x = 490 and u reaches 1 after 0.75 of its width, so the cut is at 490 + 75
  // = 565.
  EXPECT_TRUE(hasCut);
}

TEST_F(RenderFixture, AnUprightTiledSpriteIsCutIntoWholePixelRectanglesThatMeet) {
  // The odd x puts the left edge at 540 + 1.37 - 125 = 416.37, so whole-pixel corners come out
  // only if the pieces are snapped.
  SpriteRenderer* r = AddSprite("floor", {0.0137f, 0.2f, 0});
  r->drawMode = SpriteDrawMode::Tiled;
  r->size = {2.5f, 1};  // 2.5 × 2 repeats of the 1 × 0.5 picture
  r->material().mainTextureOffset = {0.1f, 0};
  const auto draws = Frame();
  ASSERT_EQ(draws.size(), 1u);
  const auto& v = draws[0].vertices;
  ASSERT_EQ(v.size() % 4, 0u);
  float area = 0;
  glm::vec2 lo = v[0].position, hi = v[0].position;
  for (size_t piece = 0; piece < v.size(); piece += 4) {
    std::vector<float> xs, ys;
    for (size_t k = piece; k < piece + 4; ++k) {
      const glm::vec2 p = v[k].position;
      EXPECT_EQ(p, glm::round(p)) << "piece " << piece / 4;
      if (std::find(xs.begin(), xs.end(), p.x) == xs.end()) xs.push_back(p.x);
      if (std::find(ys.begin(), ys.end(), p.y) == ys.end()) ys.push_back(p.y);
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    // Four corners with just two different x and two different y values form an upright rectangle,
    // so width times height is its area.
    ASSERT_EQ(xs.size(), 2u) << "piece " << piece / 4;
    ASSERT_EQ(ys.size(), 2u) << "piece " << piece / 4;
    area += std::abs((xs[1] - xs[0]) * (ys[1] - ys[0]));
  }
  // 250 × 100 pixels, covered once: no seams, no overlaps.
  EXPECT_EQ(hi - lo, glm::vec2(250, 100));
  // Whole-pixel corners keep these float sums exact, which is why equality is used here and not a
  // tolerance.
  EXPECT_EQ(area, 250 * 100);
  EXPECT_EQ(v.size() / 4, 3u * 2u);  // u from 0.1 to 2.6: three columns, two rows
}

TEST_F(RenderFixture, SharedMaterialIsSharedAndOwnCopyIsNot) {
  SpriteRenderer* a = AddSprite("a", {0, 0, 0});
  SpriteRenderer* b = AddSprite("b", {0, 0, 0});
  a->SetSharedMaterial("Belt");
  b->SetSharedMaterial("Belt");
  a->sharedMaterial().color = Color{1, 0, 0, 1};
  EXPECT_EQ(b->activeMaterial().color, (Color{1, 0, 0, 1}));
  // The first material() call copies the shared red material, so the green goes into b's copy and
  // a still sees red.
  b->material().color = Color{0, 1, 0, 1};
  EXPECT_EQ(a->activeMaterial().color, (Color{1, 0, 0, 1}));
}

TEST_F(RenderFixture, TargetsAreReusedOnceReleased) {
  RenderTargetPool& pool = render->targets();
  const TextureInfo a = pool.GetTemporary(1080, 1920);
  const TextureInfo b = pool.GetTemporary(1080, 1920);
  EXPECT_NE(a.id, b.id);
  pool.ReleaseTemporary(a.id);
  // The released entry is the only free one of this size, so its id must come back.
  EXPECT_EQ(pool.GetTemporary(1080, 1920).id, a.id);
  EXPECT_NE(pool.GetTemporary(540, 960).id, a.id);
  // Two full-size targets and the 540 × 960 one; the reuse added none.
  EXPECT_EQ(pool.targetCount(), 3);
}

TEST_F(RenderFixture, ACameraPassDrawsOnlyItsLayersIntoItsTarget) {
  constexpr int kLiquid = 4;
  // The main camera sees every layer but bit 4 and the liquid camera bit 4 alone, so no sprite can
  // show up in both results.
  Camera::main()->cullingMask = ~(1 << kLiquid);
  AddSprite("drop", {0, 0, 0})->gameObject()->SetLayer(kLiquid);
  AddSprite("ball", {1, 0, 0});
  GameObject* liquidEye = GameObject::Create("Liquid Camera");
  auto* liquidCamera = liquidEye->AddComponent<Camera>();
  liquidCamera->cullingMask = 1 << kLiquid;

  const auto mainDraws = Frame();
  ASSERT_EQ(mainDraws.size(), 1u);
  EXPECT_FLOAT_EQ(mainDraws[0].vertices[0].position.x, 590);  // only the ball

  const TextureInfo target = render->targets().GetTemporary(1080, 1920);
  // Drops the main frame's calls, so the single draw checked below can come only from the pass.
  device.ClearRecord();
  render->RenderCameraInto(*liquidCamera, target.id);
  ASSERT_EQ(device.draws().size(), 1u);
  EXPECT_EQ(device.draws()[0].target, target.id);
  EXPECT_FLOAT_EQ(device.draws()[0].vertices[0].position.x, 490);  // only the drop
  EXPECT_EQ(device.lastClear(), Color::clear());
}

// A pass as the liquid makes it: the drops' camera into a target, the target over the screen.
class LiquidPass final : public Behaviour, public ScreenOverlay {
  PARABOLA_COMPONENT(LiquidPass, Behaviour)
  Camera* eye = nullptr;
  TextureId target = 0;
  int overlayOrder() const override { return -1; }
  // eye must be set before a frame runs, as it is dereferenced here. The target is filled first
  // and then drawn, so the screen gets this frame's picture.
  void DrawOverlay(RenderContext&) override {
    RenderSystem* render = RenderSystem::Current();
    render->RenderCameraInto(*eye, target);
    render->DrawTargetOverPlayArea(target, Color{0, 0, 1, 0.5f});
  }
};

TEST_F(RenderFixture, APassFromAnOverlayIsDrawnOverTheWorld) {
  GameObject* go = GameObject::Create("Liquid");
  auto* eye = go->AddComponent<Camera>();
  auto* pass = go->AddComponent<LiquidPass>();
  pass->eye = eye;
  pass->target = render->targets().GetTemporary(1080, 1920).id;
  AddSprite("ball", {0, 0, 0});
  const auto draws = Frame();
  ASSERT_EQ(draws.size(), 3u);  // the ball, the ball again into the target, the target on screen
  EXPECT_EQ(draws[1].target, pass->target);
  EXPECT_EQ(draws[2].texture, pass->target);
  // Target 0 is the output itself, so drawing has returned to the screen after the pass.
  EXPECT_EQ(draws[2].target, 0u);
  // Alpha 0.5 gives 127.5, which rounds to 128.
  EXPECT_EQ(draws[2].vertices[0].color, (Rgba8{0, 0, 255, 128}));
  EXPECT_EQ(draws[2].vertices[2].position, glm::vec2(1080, 0));
}

}  // namespace
}  // namespace engine
