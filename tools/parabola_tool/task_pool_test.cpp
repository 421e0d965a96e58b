/*
 * Exercises the pool where waiting could go wrong: batches started inside tasks, a task that
 * throws, and a pool without workers. Results are checked after Run returns, when no task is still
 * writing.
 */
#include "tools/parabola_tool/task_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>

namespace tool {
namespace {

TEST(TaskPoolTest, RunsEveryTaskOnThePoolsThreadsAndNestedBatchesFinish) {
  TaskPool pool(3);
  std::mutex mutex;
  std::set<std::thread::id> threads;
  std::vector<int> sums(4, 0);
  std::vector<TaskPool::Task> outer;
  for (int i = 0; i < 4; ++i)
    outer.push_back([&, i] {
      // Each outer task waits for a batch of its own: with every thread inside an outer task,
      // only the waiters themselves can run the inner tasks.
      std::vector<int> parts(8, 0);
      // Local to the outer task, yet usable by reference from other threads, because the inner Run
      // does not return before all eight have ended.
      std::vector<TaskPool::Task> inner;
      for (int k = 0; k < 8; ++k)
        inner.push_back([&, k] {
          // Each inner task has its own element, so only the shared set of thread ids needs the
          // mutex.
          parts[k] = i * 100 + k;
          std::lock_guard lock(mutex);
          threads.insert(std::this_thread::get_id());
        });
      EXPECT_EQ(pool.Run(inner), std::vector<bool>(8, false));
      for (int part : parts) sums[i] += part;
    });
  EXPECT_EQ(pool.Run(outer), std::vector<bool>(4, false));
  // Each sum is 8 * 100 * i plus 0 + 1 + … + 7 = 28, so i = 2 gives 1628.
  EXPECT_EQ(sums, (std::vector<int>{28, 828, 1628, 2428}));
  // Three threads in all, the caller included; how many of them get an inner task is up to timing.
  EXPECT_LE(threads.size(), 3u);
}

TEST(TaskPoolTest, ATaskThatThrowsIsFlaggedAndTheOthersStillRun) {
  TaskPool pool(2);
  std::atomic<int> ran{0};
  const std::vector<bool> failed = pool.Run({[&] { ++ran; }, [] { throw std::runtime_error("broken level"); }, [&] { ++ran; }});
  EXPECT_EQ(failed, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(ran.load(), 2);
}

TEST(TaskPoolTest, OneThreadRunsTheBatchOnTheCaller) {
  TaskPool pool(1);
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id ranOn;
  // Without workers, the caller has to take the job from the queue itself.
  pool.Run({[&] { ranOn = std::this_thread::get_id(); }});
  EXPECT_EQ(ranOn, caller);
}

}  // namespace
}  // namespace tool
