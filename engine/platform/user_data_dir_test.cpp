/*
 * Checks how the folders are chosen, by changing HOME and the XDG variables for one scope at a
 * time and using a temporary folder as the root. Both the environment and the override outlive a
 * test, so ScopedEnv puts the variables back and the last test clears the override itself.
 */
#include "engine/platform/user_data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/testing/log_capture.h"
#include "engine/platform/testing/scoped_temp_dir.h"

namespace engine {
namespace {

// Sets an environment variable for one scope (nullptr unsets it).
class ScopedEnv {
 public:
  // Keeps the name as a bare pointer, so it must outlive this object; string literals do. The old
  // value is copied before setenv or unsetenv can invalidate what getenv returned.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // An empty optional means the variable was unset, which differs from set but empty.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserDataDir, FollowsXdgDataHomeElseTheHomeFolder) {
  testing::ScopedTempDir dir;
  const std::string home = (dir / "home").string();
  const std::string xdg = (dir / "xdg").string();
  ScopedEnv h("HOME", home.c_str());
  {
    ScopedEnv x("XDG_DATA_HOME", xdg.c_str());
    EXPECT_EQ(UserDataDir(), dir / "xdg" / "parabola");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "parabola"));
  }
  // The cast gives the list one element type, as a bare nullptr would not match the string
  // literals.
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/path"}) {
    ScopedEnv x("XDG_DATA_HOME", ignored);
    EXPECT_EQ(UserDataDir(), dir / "home" / ".local" / "share" / "parabola") << (ignored ? ignored : "unset");
  }
}

TEST(UserCacheDir, FollowsXdgCacheHomeElseTheHomeFolder) {
  testing::ScopedTempDir dir;
  const std::string home = (dir / "home").string();
  const std::string xdg = (dir / "xdg").string();
  ScopedEnv h("HOME", home.c_str());
  {
    ScopedEnv x("XDG_CACHE_HOME", xdg.c_str());
    EXPECT_EQ(UserCacheDir(), dir / "xdg" / "parabola");
  }
  ScopedEnv x("XDG_CACHE_HOME", "relative/path");
  EXPECT_EQ(UserCacheDir(), dir / "home" / ".cache" / "parabola");
}

TEST(UserDataDir, AnOverrideWinsAndAFolderThatCannotBeMadeIsReported) {
  testing::ScopedTempDir dir;
  SetUserDataDir(dir / "chosen");
  EXPECT_EQ(UserDataDir(), dir / "chosen");
  // A regular file used as a parent makes create_directories fail for the path below it.
  std::ofstream(dir / "file") << "x";
  SetUserDataDir(dir / "file" / "sub");
  testing::LogCapture log;
  EXPECT_EQ(UserDataDir(), dir / "file" / "sub");
  EXPECT_EQ(UserDataDir(), dir / "file" / "sub");
  // Two calls but one message, as the folder is remembered after the first failure. The temporary
  // folder's fresh name means it can't have been reported earlier.
  EXPECT_EQ(log.size(), 1u) << log.text();
  SetUserDataDir({});
}

}  // namespace
}  // namespace engine
