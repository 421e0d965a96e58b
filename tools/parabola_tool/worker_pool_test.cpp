/*
 * Runs Map with real child processes: results must keep item order although longer names sleep
 * less, and a child that exits early must lose only its own result.
 */
#include "tools/parabola_tool/worker_pool.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

namespace tool {
namespace {

TEST(WorkerPoolTest, OutputsComeBackInItemOrderFromSeparateProcesses) {
  // Taken before any fork, so a task that wrongly ran in this process would answer ":parent".
  const pid_t parent = ::getpid();
  std::vector<bool> failed;
  const std::vector<std::string> outputs = WorkerPool::Map(
      {"a", "bb", "ccc", "dddd", "e"}, 2,
      [parent](const std::string& item) {
        ::usleep(static_cast<useconds_t>((5 - item.size()) * 2000));  // later items finish first
        return item + (::getpid() != parent ? ":child" : ":parent");
      },
      failed);
  EXPECT_EQ(outputs, (std::vector<std::string>{"a:child", "bb:child", "ccc:child", "dddd:child", "e:child"}));
  EXPECT_EQ(failed, std::vector<bool>(5, false));
}

TEST(WorkerPoolTest, WorkerThatDiesIsFlaggedAndTheOthersStillReport) {
  std::vector<bool> failed;
  const std::vector<std::string> outputs = WorkerPool::Map(
      {"ok", "die", "ok"}, 3,
      [](const std::string& item) {
        // Ends the child before RunChild writes anything: the parent reads an empty string, and
        // exit status 3 sets the flag.
        if (item == "die") std::_Exit(3);
        return item;
      },
      failed);
  EXPECT_EQ(outputs, (std::vector<std::string>{"ok", "", "ok"}));
  EXPECT_EQ(failed, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace tool
