/*
 * Workers and threads waiting in Run share one queue under one mutex, and the mutex is released
 * while a task runs. Each job points to its batch, which counts down to wake the waiter.
 */
#include "tools/parabola_tool/task_pool.h"

#include <algorithm>

namespace tool {

// Lives on the stack of Run. Both fields change only under the pool's mutex; neighbouring flags of
// a vector<bool> may share a byte.
struct TaskPool::Batch {
  size_t left;
  std::vector<bool> failed;
};

TaskPool::TaskPool(int threads) {
  // Counting starts at 1 because the caller of Run is a thread too: 3 makes two workers, 1 makes
  // none.
  for (int i = 1; i < std::max(threads, 1); ++i) workers_.emplace_back([this] { Work(); });
}

TaskPool::~TaskPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::vector<bool> TaskPool::Run(const std::vector<Task>& tasks) {
  Batch batch{tasks.size(), std::vector<bool>(tasks.size(), false)};
  {
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < tasks.size(); ++i) queue_.push_back({&tasks[i], &batch, i});
  }
  changed_.notify_all();
  std::unique_lock lock(mutex_);
  while (batch.left > 0) {
    if (queue_.empty()) {
      changed_.wait(lock);
      continue;
    }
    // Newest first: a nested batch's jobs are finished before older work is taken up.
    const Job job = queue_.back();
    queue_.pop_back();
    lock.unlock();
    Execute(job);
    lock.lock();
  }
  return batch.failed;
}

void TaskPool::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Stopping alone does not end a worker; the queue is emptied first.
    if (queue_.empty()) return;
    const Job job = queue_.front();
    queue_.pop_front();
    lock.unlock();
    Execute(job);
    lock.lock();
  }
}

void TaskPool::Execute(const Job& job) {
  bool threw = false;
  try {
    (*job.task)();
  } catch (...) {
    threw = true;
  }
  std::lock_guard lock(mutex_);
  job.batch->failed[job.index] = threw;
  // The last touch of the batch: once the lock is released, Run may return and the batch is gone.
  if (--job.batch->left == 0) changed_.notify_all();
}

}  // namespace tool
