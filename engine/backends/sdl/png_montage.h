#pragma once
// Lays PNG pictures out in a grid of equal tiles, each scaled to the tile, and saves the grid as
// one PNG (contact sheets and chapter previews). Tiles fill rows left to right, top row first.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class PngMontage {
 public:
  // False, with `error` naming the file, when a picture cannot be read or the grid not saved.
  static bool Compose(const std::vector<std::filesystem::path>& pictures, int columns, glm::ivec2 tileSize,
                      const std::filesystem::path& out, std::string& error);
};

}  // namespace engine
