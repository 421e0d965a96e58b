#pragma once
// The running application as the game sees it: quitting, version and identity, where it may
// write, and opening links.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Application {
 public:
  // Asks the frame loop to stop after the current frame; the loop polls IsQuitRequested.
  static void Quit();
  static bool IsQuitRequested();
  // Withdraws a quit request (a new session in the same process, tests).
  static void CancelQuit();

  // The frame rate the frame loop paces itself to when the display does not (0: as fast as it
  // can). The game asks for 60.
  static void SetTargetFrameRate(int framesPerSecond);
  static int targetFrameRate();
  // Whether the screen should stay lit (no screen saver) while the game runs.
  static void SetScreenNeverSleeps(bool neverSleeps);
  static bool screenNeverSleeps();

  // The game's version text, "major.minor.patch", from the build.
  static std::string_view version();

  // A build with the developer aids on (a build without NDEBUG).
  static bool isDebugBuild();

  // The package identifier ("com.parabola.game"), from the settings.
  static std::string identifier();

  // The user's data folder (see UserDataDir), created if missing.
  static std::filesystem::path persistentDataPath();

  // Opens a link in the system's handler; see OpenURL for what is accepted.
  static bool OpenURL(std::string_view url);
};

}  // namespace engine
