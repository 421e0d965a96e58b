#pragma once
// Where the game's data (scenes, levels, sprites, settings.json) is read from.
#include <filesystem>

namespace engine {

// In order: the folder given to SetContentDir (the command line's choice), the environment
// variable PARABOLA_CONTENT_DIR when set and not empty, else the content/ folder the build
// was configured with.
std::filesystem::path ContentDir();

// Overrides the content folder; an empty path goes back to the environment and build default.
void SetContentDir(const std::filesystem::path& dir);

}  // namespace engine
