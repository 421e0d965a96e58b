/*
 * Checks the quit flag's round trip, the version's form, and that identity and data folder follow
 * the current settings and override. Tests that change such shared state put it back at the end.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include "engine/platform/settings.h"
#include "engine/platform/testing/scoped_temp_dir.h"
#include "engine/platform/user_data_dir.h"
#include "engine/platform/version_compare.h"

namespace engine {
namespace {

TEST(Application, QuitIsARequestTheLoopCanSeeAndWithdraw) {
  EXPECT_FALSE(Application::IsQuitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::IsQuitRequested());
  Application::CancelQuit();
  EXPECT_FALSE(Application::IsQuitRequested());
}

TEST(Application, VersionIsADottedVersionAndIdentifierComesFromSettings) {
  EXPECT_TRUE(IsDottedVersion(Application::version())) << Application::version();
  Settings::SetCurrent(Settings::FromText(R"({"package_identifier":"org.example.other"})", "inline"));
  EXPECT_EQ(Application::identifier(), "org.example.other");
  // Drops the inline settings, so the identifier is again the game's own.
  Settings::ReloadCurrent();
  EXPECT_EQ(Application::identifier(), "com.parabola.game");
}

TEST(Application, PersistentDataPathIsTheUserDataFolder) {
  testing::ScopedTempDir dir;
  SetUserDataDir(dir / "saves");
  EXPECT_EQ(Application::persistentDataPath(), dir / "saves");
  // Asking for the path must also have created the folder.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "saves"));
  // Clears the override, so later tests do not use the temporary folder.
  SetUserDataDir({});
}

}  // namespace
}  // namespace engine
