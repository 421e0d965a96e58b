#include "engine/backends/sdl/sdl_render_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backends/null/null_render_device.h"

namespace engine {
namespace {

class SdlDevice : public ::testing::Test {
 protected:
  SdlDevice() {
    SDL_Init(0);
    std::string error;
    device = SdlRenderDevice::Offscreen(64, 64, error);
    EXPECT_TRUE(device) << error;
  }
  ~SdlDevice() override {
    device.reset();
    SDL_Quit();
  }
  std::unique_ptr<SdlRenderDevice> device;
};

// The null device answers the sizes the drawing device rasterises at, so headless runs lay
// out native-size images as a drawn run does.
TEST_F(SdlDevice, EveryShippedSpriteHasTheSizeTheNullDeviceAnswers) {
  ASSERT_TRUE(device);
  NullRenderDevice null;
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(PARABOLA_CONTENT_DIR) / "sprites")) {
    if (entry.path().extension() != ".svg") continue;
    std::string error;
    const auto drawn = device->LoadSvg(entry.path().string(), 0.5f, error);
    const auto answered = null.LoadSvg(entry.path().string(), 0.5f, error);
    ASSERT_TRUE(drawn && answered) << entry.path() << ": " << error;
    EXPECT_EQ(drawn->width, answered->width) << entry.path();
    EXPECT_EQ(drawn->height, answered->height) << entry.path();
    device->DestroyTexture(drawn->id);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace engine
