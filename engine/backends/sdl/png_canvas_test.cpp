/*
 * Saves small canvases and reads them back through SDL_image, so that drawing, clipping and the
 * PNG file are checked together, along with the error for a path that cannot be written.
 */
#include "engine/backends/sdl/png_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

// The surface must already be in RGBA32 format, four bytes a pixel with red first.
std::array<int, 3> PixelOf(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2]};
}

TEST(PngCanvasTest, SavedPictureHasTheFilledPixelsAndClipsAtTheEdges) {
  PngCanvas canvas(20, 10, {255, 255, 255});
  canvas.Fill(15, 5, 40, 40, {200, 0, 0});  // runs off the bottom-right corner
  canvas.Line(0, 0, 9, 9, 1, {0, 0, 200});
  const std::filesystem::path png = std::filesystem::path(::testing::TempDir()) / "png_canvas_test.png";
  std::string error;
  ASSERT_TRUE(canvas.Save(png, error)) << error;
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  EXPECT_EQ(s->w, 20);
  EXPECT_EQ(s->h, 10);
  EXPECT_EQ(PixelOf(s, 19, 9), (std::array<int, 3>{200, 0, 0}));
  // Column 14 is just left of the rectangle, which starts at 15, so it must keep the white
  // background.
  EXPECT_EQ(PixelOf(s, 14, 5), (std::array<int, 3>{255, 255, 255}));
  // The line from (0, 0) to (9, 9) takes nine steps and passes exactly through (5, 5).
  EXPECT_EQ(PixelOf(s, 5, 5), (std::array<int, 3>{0, 0, 200}));
  SDL_FreeSurface(s);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(png);
}

TEST(PngCanvasTest, UnwritablePlaceIsNamedInTheError) {
  std::string error;
  EXPECT_FALSE(PngCanvas(4, 4, {}).Save("/nonexistent-folder/plot.png", error));
  EXPECT_NE(error.find("/nonexistent-folder/plot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
