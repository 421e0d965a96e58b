/*
 * Holds a game's requests to its host, namely quitting, frame rate and screen sleep, as flags kept
 * per world, so one world's request does not reach another. Setters just store the value for the
 * frame loop to read. The remaining calls pass on to the settings, the data folder and the link
 * opener.
 */
#include "engine/platform/application.h"

#include "engine/core/world_local.h"
#include "engine/platform/open_url.h"
#include "engine/platform/settings.h"
#include "engine/platform/user_data_dir.h"

namespace engine {
namespace {

// Each world quits on its own (the desktop window's world, a solver's trial).
WorldLocal<bool> g_quitRequested;
// The pacing and screen-sleep wishes of the world's game.
WorldLocal<int> g_targetFrameRate{[] { return 60; }};
WorldLocal<bool> g_screenNeverSleeps;

}  // namespace

void Application::Quit() { *g_quitRequested = true; }
bool Application::IsQuitRequested() { return *g_quitRequested; }
void Application::CancelQuit() { *g_quitRequested = false; }

// Negative rates become 0, which means unpaced: -1 is stored as 0.
void Application::SetTargetFrameRate(int framesPerSecond) { *g_targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 0; }
int Application::targetFrameRate() { return *g_targetFrameRate; }
void Application::SetScreenNeverSleeps(bool neverSleeps) { *g_screenNeverSleeps = neverSleeps; }
bool Application::screenNeverSleeps() { return *g_screenNeverSleeps; }

std::string_view Application::version() { return PARABOLA_VERSION; }

bool Application::isDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

std::string Application::identifier() { return Settings::Current().packageIdentifier(); }

std::filesystem::path Application::persistentDataPath() { return UserDataDir(); }

// The namespace is needed: a bare OpenURL would find this method and call itself.
bool Application::OpenURL(std::string_view url) { return engine::OpenURL(url); }

}  // namespace engine
