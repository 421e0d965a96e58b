/*
 * Places the platform at several heights, runs one frame each and compares the coil's scale with
 * the linear rule under the default distances.
 */
#include "game/mechanisms/spring_compress.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace game {
namespace {

TEST(SpringCompressTest, TheCoilStretchesWithThePlatformHeight) {
  struct Case {
    float platformY, coilScale;
  };
  // The last case lies below the rest height: -0.3 / 1.5 is -0.2, and 0.2 - 0.2 * 0.7 leaves 0.06.
  for (const Case c : {Case{0, 0.2f}, Case{1.5f, 0.9f}, Case{0.75f, 0.55f}, Case{-0.3f, 0.06f}}) {
    engine::World world;
    engine::GameObject* spring = world.CreateObject("Spring");
    engine::GameObject* coil = world.CreateObject("Coil", spring->transform());
    // Pad and coil are siblings, so scaling the coil does not move the pad whose height drives it.
    engine::GameObject* pad = world.CreateObject("Pad", spring->transform());
    auto* compress = spring->AddComponent<SpringCompress>();
    compress->spring = coil;
    compress->ground = pad;
    pad->transform()->SetLocalPosition({0, c.platformY, 0});
    world.Frame(1.0f / 60);
    EXPECT_NEAR(coil->transform()->localScale().y, c.coilScale, 1e-5f) << "platform at " << c.platformY;
    EXPECT_FLOAT_EQ(coil->transform()->localScale().x, 0.3f);
    EXPECT_NEAR(compress->percent, c.platformY / 1.5f, 1e-5f);
  }
}

}  // namespace
}  // namespace game
