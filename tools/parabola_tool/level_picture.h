#pragma once
// A picture of a level at its start: the level started the way a level button starts it, in
// the main scene, rendered headless by the software renderer and saved as a PNG.
#include <filesystem>
#include <string>

namespace tool {

class LevelPicture {
 public:
  // Frames of 1/60 s played before the picture: the start freeze and the ball's appearance.
  static constexpr int kStartFrames = 30;

  // False, with a message in the engine log, when the level does not start or the PNG cannot
  // be written.
  static bool Render(const std::string& level, const std::filesystem::path& out);
};

}  // namespace tool
