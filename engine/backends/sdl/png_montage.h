#pragma once
// Lays PNG pictures out in a grid of equal tiles, each scaled to the tile, and saves the grid as
// one PNG (contact sheets and chapter previews). Tiles fill rows left to right, top row first.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class PngMontage {
 public:
  // A rectangle of a picture in pixels, from its top-left corner.
  struct Area {
    glm::ivec2 origin{0, 0};
    glm::ivec2 size{0, 0};
  };

  // False, with `error` naming the file, when a picture cannot be read or the grid not saved.
  // With `crop`, each tile shows only that area of its picture.
  static bool Compose(const std::vector<std::filesystem::path>& pictures, int columns, glm::ivec2 tileSize,
                      const std::filesystem::path& out, std::string& error, const std::optional<Area>& crop = {});
};

}  // namespace engine
