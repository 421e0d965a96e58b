#include "engine/platform/content_dir.h"

#include <cstdlib>

#include "engine/core/world_local.h"

namespace engine {
namespace {

// A world made by another starts with its folder.
std::filesystem::path& Override() {
  static WorldLocal<std::filesystem::path> dir{WorldLocalInherits{}};
  return *dir;
}

}  // namespace

std::filesystem::path ContentDir() {
  if (!Override().empty()) return Override();
  if (const char* env = std::getenv("PARABOLA_CONTENT_DIR"); env != nullptr && *env != '\0') return env;
  return PARABOLA_DEFAULT_CONTENT_DIR;
}

void SetContentDir(const std::filesystem::path& dir) { Override() = dir; }

}  // namespace engine
