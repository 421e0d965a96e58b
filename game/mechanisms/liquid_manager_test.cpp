/*
 * Runs whole frames on a null device and checks the liquid pass through the draw calls it records.
 * The fixture builds a main camera, a ball and a liquid camera carrying the LiquidManager. Tests
 * add drops with AddSprite, then call Frame and read each draw's target, texture, vertices and
 * colour. Target 0 is the screen, and any other id is an off-screen texture.
 */
#include "game/mechanisms/liquid_manager.h"

#include <gtest/gtest.h>

#include "engine/backends/null/null_render_device.h"
#include "engine/core/world.h"
#include "engine/render/material_library.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

constexpr int kLiquidLayer = 13;

// The main camera leaves the drops' layer to the liquid camera, as the scene and the liquid
// prefab set them up.
struct LiquidScene : ::testing::Test {
  engine::NullRenderDevice device{{1080, 1920}};
  engine::World world;
  engine::RenderSystem* render = nullptr;
  LiquidManager* liquid = nullptr;

  LiquidScene() {
    world.MakeCurrent();
    // SetMaterialColor changes a shared material, so without this reset one test's tint could
    // reach the next.
    engine::MaterialLibrary::Reset();
    render = world.AddSystem<engine::RenderSystem>(world, device, PARABOLA_CONTENT_DIR);
    engine::GameObject* eye = world.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    // Clears bit 13 alone, so drops are not also drawn straight to the screen.
    eye->AddComponent<engine::Camera>()->cullingMask = ~(1 << kLiquidLayer);
    eye->transform()->SetPosition({0, 4, -10});
    AddSprite("Ball", 0, {0, 0});
    engine::GameObject* pass = world.CreateObject("Liquid Camera");
    auto* camera = pass->AddComponent<engine::Camera>();
    camera->cullingMask = 1 << kLiquidLayer;
    liquid = pass->AddComponent<LiquidManager>();
    liquid->_liquidCamera = camera;
  }

  engine::SpriteRenderer* AddSprite(const char* name, int layer, glm::vec2 at) {
    engine::GameObject* go = world.CreateObject(name);
    go->SetLayer(layer);
    go->transform()->SetPosition({at, 0});
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "effects/drop";
    return sprite;
  }

  std::vector<engine::NullRenderDevice::DrawCall> Frame() {
    // Dropping the old record first makes the draw counts below those of a single frame.
    device.ClearRecord();
    world.Frame(1.0f / 60);
    return device.draws();
  }
};

TEST_F(LiquidScene, WithNoDropsThePassLaysOnlyAClearTargetOverTheScene) {
  const auto draws = Frame();
  // The liquid camera sees no sprites here, so it adds no draw of its own, yet the composite still
  // happens.
  ASSERT_EQ(draws.size(), 2u) << "the ball, then the liquid target";
  EXPECT_EQ(draws[0].target, 0u);
  const auto& composite = draws[1];
  EXPECT_EQ(composite.target, 0u);
  EXPECT_NE(composite.texture, 0u);
  EXPECT_EQ(device.lastClear(), engine::Color::clear()) << "the target starts fully transparent";
  for (const auto& draw : draws) EXPECT_NE(draw.target, composite.texture) << "nothing was drawn into it";
}

TEST_F(LiquidScene, DropsAreDrawnOnlyIntoTheTargetAndTheTargetIsReused) {
  AddSprite("Drop 1", kLiquidLayer, {0.2f, 0});
  AddSprite("Drop 2", kLiquidLayer, {0.4f, 0});
  liquid->SetMaterialColor(engine::Color::FromBytes(0x30, 0x90, 0xE0));
  std::optional<engine::TextureId> first;
  for (int frame = 0; frame < 3; ++frame) {
    const auto draws = Frame();
    ASSERT_EQ(draws.size(), 3u) << "the ball, the drops into the target, the target over the scene";
    const engine::TextureId target = draws[2].texture;
    EXPECT_EQ(draws[0].target, 0u);
    EXPECT_EQ(draws[1].target, target);
    // Each drop is a quad of four vertices, so 2 × 4 = 8 in one draw call.
    EXPECT_EQ(draws[1].vertices.size(), 8u) << "both drops, batched";
    EXPECT_EQ(draws[2].vertices[0].color, (engine::Rgba8{0x30, 0x90, 0xE0, 0xFF})) << "tinted with the liquid's colour";
    if (!first) first = target;
    EXPECT_EQ(target, *first) << "one pooled target serves every frame";
  }
  // A target that was not released would make the pool grow with each of the three frames.
  EXPECT_EQ(render->targets().targetCount(), 1);
}

TEST_F(LiquidScene, TheLiquidCameraLooksWhereTheMainCameraDoes) {
  // The liquid camera was never placed by the fixture, so the drop at y = 4 lands mid-screen only
  // if the main camera's position is copied.
  AddSprite("Drop", kLiquidLayer, {0, 4});
  const auto draws = Frame();
  ASSERT_EQ(draws.size(), 3u);
  // The drop sits where the main camera looks: the middle of the 1080 × 1920 target.
  const auto& v = draws[1].vertices;
  // Corners 0 and 2 are opposite, so their average is the sprite's centre: 1080 / 2 = 540 across
  // and 1920 / 2 = 960 down.
  EXPECT_NEAR((v[0].position.x + v[2].position.x) / 2, 540, 1);
  EXPECT_NEAR((v[0].position.y + v[2].position.y) / 2, 960, 1);
}

}  // namespace
}  // namespace game
