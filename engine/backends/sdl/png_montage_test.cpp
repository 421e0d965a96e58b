/*
 * Writes small pictures of known colours, composes them into a sheet and reads single pixels back
 * to see which picture landed where. The fixture supplies the pictures, the pixel reader and a
 * folder for each test that is removed at the end.
 */
#include "engine/backends/sdl/png_montage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

using Rgb = std::array<int, 3>;

// The folder is named after the running test, so tests running side by side do not delete each
// other's files.
class PngMontageTest : public ::testing::Test {
 protected:
  PngMontageTest() { std::filesystem::create_directories(dir); }
  ~PngMontageTest() override { std::filesystem::remove_all(dir); }

  // Writes a one-colour, fully opaque PNG and returns its path. One colour keeps the expected
  // pixels exact, because scaling has nothing to mix.
  std::filesystem::path SolidPicture(const std::string& name, Rgb colour, int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(colour[0]), Uint8(colour[1]), Uint8(colour[2]), 255));
    const std::filesystem::path file = dir / (name + ".png");
    EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
    return file;
  }

  // Also reports the picture's size through the last parameter. If the file cannot be read, the
  // colour is -1 in each part, which matches no real pixel, and size keeps its old value.
  static Rgb PixelAt(const std::filesystem::path& png, int x, int y, glm::ivec2& size) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return {-1, -1, -1};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    size = {s->w, s->h};
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    const Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return out;
  }

  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                              (std::string("montage_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(PngMontageTest, ScalesEachPictureIntoItsTileRowByRow) {
  // Three different sizes and shapes, so each picture really has to be scaled to the 10 × 20 tile.
  const std::vector<std::filesystem::path> pictures{SolidPicture("red", {255, 0, 0}, 20, 40),
                                                    SolidPicture("green", {0, 255, 0}, 9, 16),
                                                    SolidPicture("blue", {0, 0, 255}, 30, 30)};
  std::string error;
  const std::filesystem::path out = dir / "sheet.png";
  ASSERT_TRUE(PngMontage::Compose(pictures, 2, {10, 20}, out, error)) << error;
  glm::ivec2 size{0};
  // The tiles start at (0, 0), (10, 0) and (0, 20). The points lie near the outer corner of the
  // first two and on the last row of the third, where a wrong offset or an unfilled edge would
  // show.
  EXPECT_EQ(PixelAt(out, 1, 1, size), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(out, 18, 18, size), (Rgb{0, 255, 0}));
  EXPECT_EQ(PixelAt(out, 5, 39, size), (Rgb{0, 0, 255}));
  // Two columns of 10 by two rows of 20, though the second row holds only one picture.
  EXPECT_EQ(size, glm::ivec2(20, 40));
}

TEST_F(PngMontageTest, ACropShowsOnlyItsAreaOfEachPicture) {
  // A picture red on top and blue below: the crop of the lower half fills the tile with blue.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  const SDL_Rect lower{0, 4, 8, 4};
  SDL_FillRect(s, &lower, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  const std::filesystem::path picture = dir / "halves.png";
  ASSERT_EQ(IMG_SavePNG(s, picture.string().c_str()), 0);
  SDL_FreeSurface(s);
  std::string error;
  const std::filesystem::path out = dir / "crop.png";
  // The area starts at row 4 and is 8 × 4, so it is doubled to fill the 16 × 8 tile.
  ASSERT_TRUE(PngMontage::Compose({picture}, 1, {16, 8}, out, error, PngMontage::Area{{0, 4}, {8, 4}})) << error;
  glm::ivec2 size{0};
  // Opposite corners of the tile: red in the first would mean the upper half was included, and
  // anything but blue in the second that the area did not fill the tile.
  EXPECT_EQ(PixelAt(out, 0, 0, size), (Rgb{0, 0, 255}));
  EXPECT_EQ(PixelAt(out, 15, 7, size), (Rgb{0, 0, 255}));
  EXPECT_EQ(size, glm::ivec2(16, 8));
}

TEST_F(PngMontageTest, UnreadablePictureIsNamed) {
  // The file exists and opens, so the failure comes from decoding its contents and not from a
  // missing path.
  const std::filesystem::path broken = dir / "broken.png";
  { std::FILE* f = std::fopen(broken.string().c_str(), "w"); std::fputs("not a picture", f); std::fclose(f); }
  std::string error;
  EXPECT_FALSE(PngMontage::Compose({broken}, 1, {4, 4}, dir / "out.png", error));
  EXPECT_NE(error.find(broken.string()), std::string::npos) << error;
  // The sheet is saved after the last tile, so a failed tile must leave no output.
  EXPECT_FALSE(std::filesystem::exists(dir / "out.png"));
}

}  // namespace
}  // namespace engine
