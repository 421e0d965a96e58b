#pragma once
// A picture of a level at its start: the level started the way a level button starts it, in
// the main scene, rendered headless by the software renderer and saved as a PNG.
#include <filesystem>
#include <string>

namespace tool {

class LevelPicture {
 public:
  // Frames of 1/60 s played before the picture: the start freeze (0.2 s), the ball's appearance
  // and the HUD's ball icons, which pop in one after another (0.1 s apart, 0.16 s each), so the
  // picture shows the HUD settled rather than caught with some icons still missing.
  static constexpr int kStartFrames = 72;

  // False, with a message in the engine log, when the level does not start or the PNG cannot
  // be written; no file is left at `out` then (a picture already there stays as it was).
  static bool Render(const std::string& level, const std::filesystem::path& out);
};

}  // namespace tool
