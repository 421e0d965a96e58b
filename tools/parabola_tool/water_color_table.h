#pragma once
// The size of the water colour table that a level's waterColor indexes: the "waterColors" list
// authored on the home screen in the Main scene.
#include <filesystem>
#include <optional>

namespace tool {

class WaterColorTable {
 public:
  // Entries of the first "waterColors" list in `scene`; nothing when the scene cannot be read
  // or authors no such list.
  static std::optional<int> CountIn(const std::filesystem::path& scene);
};

}  // namespace tool
