#include "engine/platform/application.h"

#include <atomic>

#include "engine/platform/open_url.h"
#include "engine/platform/settings.h"
#include "engine/platform/user_data_dir.h"

namespace engine {
namespace {

// Atomic so that a signal handler or the window backend may request the quit.
std::atomic<bool> g_quitRequested{false};
std::atomic<int> g_targetFrameRate{60};
std::atomic<bool> g_screenNeverSleeps{false};

}  // namespace

void Application::Quit() { g_quitRequested = true; }
bool Application::IsQuitRequested() { return g_quitRequested.load(); }
void Application::CancelQuit() { g_quitRequested = false; }

void Application::SetTargetFrameRate(int framesPerSecond) { g_targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 0; }
int Application::targetFrameRate() { return g_targetFrameRate.load(); }
void Application::SetScreenNeverSleeps(bool neverSleeps) { g_screenNeverSleeps = neverSleeps; }
bool Application::screenNeverSleeps() { return g_screenNeverSleeps.load(); }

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

bool Application::OpenURL(std::string_view url) { return engine::OpenURL(url); }

}  // namespace engine
