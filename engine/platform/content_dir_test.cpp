/*
 * Walks through the sources of the content folder in order of precedence, clearing the override
 * and the variable again.
 */
#include "engine/platform/content_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(ContentDir, OverrideThenEnvironmentThenTheBuildsFolder) {
  unsetenv("PARABOLA_CONTENT_DIR");
  EXPECT_EQ(ContentDir(), std::filesystem::path(PARABOLA_DEFAULT_CONTENT_DIR));
  setenv("PARABOLA_CONTENT_DIR", "/from/env", 1);
  EXPECT_EQ(ContentDir(), "/from/env");
  // The variable is still set here, which shows that the override wins.
  SetContentDir("/from/command/line");
  EXPECT_EQ(ContentDir(), "/from/command/line");
  SetContentDir({});
  setenv("PARABOLA_CONTENT_DIR", "", 1);
  EXPECT_EQ(ContentDir(), std::filesystem::path(PARABOLA_DEFAULT_CONTENT_DIR));
  unsetenv("PARABOLA_CONTENT_DIR");
}

}  // namespace
}  // namespace engine
