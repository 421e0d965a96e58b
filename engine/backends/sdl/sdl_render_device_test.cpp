#include "engine/backends/sdl/sdl_render_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backends/null/null_render_device.h"
#include "engine/platform/testing/scoped_temp_dir.h"
#include "engine/render/raster_cache.h"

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
    const bool picture = entry.path().extension() == ".png";
    if (!picture && entry.path().extension() != ".svg") continue;
    std::string error;
    const std::string path = entry.path().string();
    const auto drawn = picture ? device->LoadPng(path, error) : device->LoadSvg(path, 0.5f, error);
    const auto answered = picture ? null.LoadPng(path, error) : null.LoadSvg(path, 0.5f, error);
    ASSERT_TRUE(drawn && answered) << entry.path() << ": " << error;
    EXPECT_EQ(drawn->width, answered->width) << entry.path();
    EXPECT_EQ(drawn->height, answered->height) << entry.path();
    device->DestroyTexture(drawn->id);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// A kept raster is read back instead of drawn again; a damaged one is drawn again and replaced.
TEST_F(SdlDevice, SpritesAreKeptOnDiskAndADamagedOneIsDrawnAgain) {
  ASSERT_TRUE(device);
  testing::ScopedTempDir cache;
  const std::string path = std::string(PARABOLA_TEST_DATA_DIR) + "/sprites/red.svg";
  std::string error;
  device->UseRasterCache(cache.path());
  const auto first = device->LoadSvg(path, 0.5f, error);
  ASSERT_TRUE(first) << error;
  std::vector<std::filesystem::path> entries;
  for (const auto& e : std::filesystem::directory_iterator(cache.path())) entries.push_back(e.path());
  ASSERT_EQ(entries.size(), 1u);
  const auto kept = std::filesystem::file_size(entries[0]);
  // Damage the entry: the next start must not trust it.
  std::filesystem::resize_file(entries[0], kept / 2);
  std::string again;
  auto other = SdlRenderDevice::Offscreen(64, 64, again);
  other->UseRasterCache(cache.path());
  const auto second = other->LoadSvg(path, 0.5f, error);
  ASSERT_TRUE(second) << error;
  EXPECT_EQ(second->width, first->width);
  EXPECT_EQ(second->height, first->height);
  EXPECT_EQ(std::filesystem::file_size(entries[0]), kept);
}

}  // namespace
}  // namespace engine
