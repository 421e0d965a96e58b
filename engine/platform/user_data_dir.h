#pragma once
// The folder where the game keeps what it writes for the player: prefs.db, the analytics log,
// screenshots.
#include <filesystem>

namespace engine {

// The folder set by SetUserDataDir if any; else $XDG_DATA_HOME/parabola when XDG_DATA_HOME is
// an absolute path (the XDG rules say to ignore a relative one), else ~/.local/share/parabola
// ($HOME, or the account's home folder when HOME is unset). The folder and its parents are
// created when missing; a failure is logged once per folder and the path is returned anyway, so
// that the writer that then fails can say which file it could not write.
std::filesystem::path UserDataDir();

// Overrides the folder (tests, headless runs); an empty path restores the default.
void SetUserDataDir(const std::filesystem::path& dir);

// Where the game keeps what it can always make again (rasterised sprites):
// $XDG_CACHE_HOME/parabola when XDG_CACHE_HOME is an absolute path, else ~/.cache/parabola.
// Not created here: whoever writes there first makes it.
std::filesystem::path UserCacheDir();

}  // namespace engine
