/*
 * Keeps a picture in memory as one row-by-row array of colours, draws on it with clipped
 * rectangles, and copies it to an SDL surface when it is saved. Lines are drawn as a series of
 * small rectangles, so the clipping in Fill covers them too.
 */
#include "engine/backends/sdl/png_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

// A width or height below 1 becomes 1, so the canvas always has a pixel. The array is sized from
// the corrected members, which works because they are declared before it.
PngCanvas::PngCanvas(int width, int height, Rgb background)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), background) {}

// On a 20 × 10 canvas, Fill(15, 5, 40, 40) is cut to columns 15 to 19 and rows 5 to 9. A rectangle
// wholly off one side has right below left, and its count is raised to 0.
void PngCanvas::Fill(int x, int y, int w, int h, Rgb colour) {
  const int left = std::max(0, x), right = std::min(width_, x + w);
  const int top = std::max(0, y), bottom = std::min(height_, y + h);
  for (int row = top; row < bottom; ++row)
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + left, std::max(0, right - left), colour);
}

void PngCanvas::Line(int x0, int y0, int x1, int y1, int thickness, Rgb colour) {
  // One step per pixel along the longer axis leaves no gaps. The minimum of 1 avoids dividing by
  // zero when both ends are the same point.
  const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
  const int half = thickness / 2;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
    const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
    // Stamps a square around the point: with thickness 3 at x = 10 it covers 9 to 11, with
    // thickness 4 it covers 8 to 11.
    Fill(x - half, y - half, thickness, thickness, colour);
  }
}

// Outside the canvas the answer is black, the same as for a black pixel.
PngCanvas::Rgb PngCanvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

bool PngCanvas::Save(const std::filesystem::path& out, std::string& error) const {
  struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 24, SDL_PIXELFORMAT_RGB24));
  if (!surface) {
    error = out.string() + ": cannot make the picture: " + SDL_GetError();
    return false;
  }
  for (int row = 0; row < height_; ++row) {
    // Rows of the surface can be padded, so each starts at a multiple of pitch, not of three times
    // the width.
    auto* line = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch;
    for (int x = 0; x < width_; ++x) {
      const Rgb& pixel = pixels_[static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
      line[3 * x] = pixel.r;
      line[3 * x + 1] = pixel.g;
      line[3 * x + 2] = pixel.b;
    }
  }
  if (IMG_SavePNG(surface.get(), out.string().c_str()) != 0) {
    error = out.string() + ": cannot save the picture: " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
