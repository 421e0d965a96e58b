#pragma once
// A plain picture made of filled rectangles on a background, saved as a PNG: charts and plots
// the tools draw (pixel coordinates from the top-left corner).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class PngCanvas {
 public:
  struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
  };

  PngCanvas(int width, int height, Rgb background);

  int width() const { return width_; }
  int height() const { return height_; }
  // Fills the rectangle, clipped to the canvas.
  void Fill(int x, int y, int w, int h, Rgb colour);
  // A straight line `thickness` pixels wide from one point to the other.
  void Line(int x0, int y0, int x1, int y1, int thickness, Rgb colour);
  Rgb At(int x, int y) const;

  // False, with `error` naming the file, when it cannot be saved.
  bool Save(const std::filesystem::path& out, std::string& error) const;

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace engine
