/*
 * Runs the saw for ten frames of uneven length and reads the total turn from its up vector.
 */
#include "game/mechanisms/saw_rotate.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {
namespace {

TEST(SawRotateTest, TurnsByItsAngleEveryFrameWhateverTheFrameTime) {
  struct Case {
    int angle;
    float afterTenFrames;  // degrees about z, counter-clockwise positive
  };
  for (const Case c : {Case{0, 0}, Case{3, 30}, Case{-4, -40}}) {
    engine::World world;
    world.MakeCurrent();
    engine::GameObject* saw = world.CreateObject("Saw");
    saw->AddComponent<SawRotate>()->angle = c.angle;
    // Frame times alternate between 1/60 and 1/30 s, so a turn scaled by time would miss the
    // expected total.
    for (int i = 0; i < 10; ++i) world.Frame(i % 2 ? 1.0f / 30 : 1.0f / 60);
    const glm::vec3 up = saw->transform()->up();
    // A turn by t moves up to (-sin t, cos t), hence the negated x.
    const float turned = glm::degrees(std::atan2(-up.x, up.y));
    EXPECT_NEAR(turned, c.afterTenFrames, 1e-3f) << "angle " << c.angle;
  }
}

}  // namespace
}  // namespace game
