/*
 * Works out where the game's data and cache folders are, from an override, the XDG variables or
 * the home folder. The environment is read again on each call that needs it, so a change takes
 * effect at once. The override applies to the data folder only, and only UserDataDir creates what
 * it returns.
 */
#include "engine/platform/user_data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/world_local.h"

namespace engine {
namespace {

// A world made by another starts with its folder.
std::filesystem::path& Override() {
  static WorldLocal<std::filesystem::path> dir{WorldLocalInherits{}};
  return *dir;
}

std::filesystem::path HomeDir() {
  // An empty HOME counts as unset, since it would otherwise give a path relative to the working
  // folder.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return "/tmp";
}

// $`variable`/parabola when the variable holds an absolute path, else ~/`fallback`/parabola.
std::filesystem::path XdgDir(const char* variable, const std::filesystem::path& fallback) {
  // An empty variable fails this test too, because its first character is the terminator.
  if (const char* xdg = std::getenv(variable); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "parabola";
  }
  return HomeDir() / fallback / "parabola";
}

std::filesystem::path DefaultDir() { return XdgDir("XDG_DATA_HOME", std::filesystem::path(".local") / "share"); }

}  // namespace

std::filesystem::path UserDataDir() {
  const std::filesystem::path dir = Override().empty() ? DefaultDir() : Override();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    // Shared by all worlds, unlike the override, so the lock guards the set and a folder is
    // reported once per process.
    static std::mutex mutex;
    static std::set<std::filesystem::path> reported;
    std::lock_guard lock(mutex);
    if (reported.insert(dir).second) {
      LogError("cannot create the data folder " + dir.string() + ": " + ec.message());
    }
  }
  return dir;
}

void SetUserDataDir(const std::filesystem::path& dir) { Override() = dir; }

std::filesystem::path UserCacheDir() { return XdgDir("XDG_CACHE_HOME", ".cache"); }

}  // namespace engine
