/*
 * Tests link checking with a recording spawner in place of the real opener, and process starting
 * with real child processes. The fixture swaps the spawner in and out around each link test, and
 * spawnWorks_ lets a test play a failed start. The SpawnDetached tests use no fixture: one has a
 * shell write its argument to a temporary file and reads that back.
 */
#include "engine/platform/open_url.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/testing/log_capture.h"
#include "engine/platform/testing/scoped_temp_dir.h"

namespace engine {
namespace {

// Replaces the opener for one test and records what it was asked to open.
class OpenUrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda holds this, so TearDown has to uninstall it before the fixture is destroyed.
    previous_ = SetUrlSpawner([this](const std::string& url) {
      opened_.push_back(url);
      return spawnWorks_;
    });
  }
  void TearDown() override { SetUrlSpawner(std::move(previous_)); }

  std::vector<std::string> opened_;
  bool spawnWorks_ = true;

 private:
  UrlSpawner previous_;
};

TEST_F(OpenUrlTest, AcceptsWebMailAndStoreLinksAsTheyAre) {
  const char* good[] = {"https://play.google.com/store/apps/details?id=com.parabola.game",
                        "http://example.com", "HTTPS://EXAMPLE.COM/a;b$c'd\"e`f", "mailto:team@example.com",
                        "market://details?id=com.parabola.game"};
  for (const char* url : good) {
    EXPECT_EQ(UrlRefusal(url), "") << url;
    EXPECT_TRUE(OpenURL(url)) << url;
  }
  // Comparing with the input shows that upper case, quotes and other shell characters arrive
  // unchanged and in order.
  EXPECT_EQ(opened_, std::vector<std::string>(std::begin(good), std::end(good)));
}

TEST_F(OpenUrlTest, RefusesEverythingElseWithAMessage) {
  // "-e" and "--help" fail for want of a scheme, so an opener cannot take them for options.
  const char* bad[] = {"",
                       "file:///etc/passwd",
                       "javascript:alert(1)",
                       "/usr/bin/xterm",
                       "-e",
                       "--help",
                       "https://example.com/ $(reboot)",
                       "https://example.com/\nsecond line",
                       "https:example.com",
                       "https://",
                       "https:///path",
                       "mailto:",
                       ":nothing"};
  for (const char* url : bad) {
    // A new capture for each link: the one expected entry comes from OpenURL, as UrlRefusal logs
    // nothing.
    testing::LogCapture log;
    EXPECT_NE(UrlRefusal(url), "") << url;
    EXPECT_FALSE(OpenURL(url)) << url;
    EXPECT_EQ(log.size(), 1u) << url;
  }
  // A well-formed link of 5008 characters, so only the limit of 4096 can refuse it.
  EXPECT_NE(UrlRefusal(std::string(5000, 'a').insert(0, "https://")), "");
  EXPECT_TRUE(opened_.empty());
}

TEST_F(OpenUrlTest, AnOpenerThatCannotStartIsReported) {
  spawnWorks_ = false;
  testing::LogCapture log;
  EXPECT_FALSE(OpenURL("https://example.com"));
  EXPECT_EQ(log.size(), 1u);
}

// The argument vector reaches the program byte for byte: no shell splits or expands it.
TEST(SpawnDetached, PassesArgumentsVerbatimWithoutAShell) {
  testing::ScopedTempDir dir;
  const std::string out = (dir / "args").string();
  // If a shell expanded this text, the touch command would create the file that the last check
  // looks for.
  const std::string tricky = "https://example.com/?a=1&b=$(touch " + (dir / "pwned").string() + ");`id` 'q' \"dq\"";
  // With sh -c, the word after the script becomes $0, so tricky is $1 and out is $2.
  ASSERT_TRUE(SpawnDetached({"sh", "-c", "printf '%s' \"$1\" > \"$2\"", "sh", tricky, out}));
  std::string got;
  // SpawnDetached does not wait for the child, so the file is polled every 10 ms, for about two
  // seconds at most.
  for (int i = 0; i < 200 && got.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    got.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_EQ(got, tricky);
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST(SpawnDetached, AProgramThatDoesNotExistIsReported) {
  testing::LogCapture log;
  EXPECT_FALSE(SpawnDetached({"parabola-no-such-program-here"}));
  EXPECT_FALSE(SpawnDetached({}));
  // One entry for the missing program and one for the empty argument list.
  EXPECT_EQ(log.size(), 2u) << log.text();
}

}  // namespace
}  // namespace engine
