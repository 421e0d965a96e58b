#pragma once
// Runs batches of tasks on a fixed set of threads of this process. Every world is current on
// one thread only, so a task that makes its own world (a solver's trial) runs beside the others.
// A thread waiting for its batch runs queued tasks meanwhile, so a task may itself run a batch:
// the levels of a solve run as tasks, and each level's trials as tasks inside it.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tool {

class TaskPool {
 public:
  using Task = std::function<void()>;

  // `threads` threads in all, counting the one that calls Run (at least one).
  explicit TaskPool(int threads);
  ~TaskPool();
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  // Runs every task and returns once all have ended: true for each task that threw.
  std::vector<bool> Run(const std::vector<Task>& tasks);

  int threads() const { return static_cast<int>(workers_.size()) + 1; }

 private:
  struct Batch;
  struct Job {
    const Task* task;
    Batch* batch;
    size_t index;
  };

  void Work();
  void Execute(const Job& job);

  std::mutex mutex_;
  std::condition_variable changed_;  // a job was queued, a batch finished, or the pool stops
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace tool
