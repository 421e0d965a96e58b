/*
 * Forks one child per item, takes its text back through a pipe and files it under the item's
 * index, whatever order the children end in. Map keeps the table from pid to item and read end,
 * Start makes each pipe and process, and RunChild is the whole life of a child. A pipe is read
 * only after its child has been reaped, so the output has to fit in the pipe's buffer.
 */
#include "tools/parabola_tool/worker_pool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <map>

namespace tool {
namespace {
struct Running {
  size_t item;
  int pipe;
};

void WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0) return;
    written += static_cast<size_t>(n);
  }
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  return text;
}

// In the child: runs the task and leaves without running the parent's exit handlers.
[[noreturn]] void RunChild(const WorkerPool::Task& task, const std::string& item, int out) {
  WriteAll(out, task(item));
  ::close(out);
  // _exit does not flush stdio, so anything the task printed has to be pushed out here.
  std::fflush(nullptr);
  ::_exit(0);
}

pid_t Start(const WorkerPool::Task& task, const std::string& item, int& readEnd) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  // Emptied before the fork, or the child would inherit the buffered text and print it a second
  // time.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    RunChild(task, item, fds[1]);
  }
  ::close(fds[1]);
  if (pid < 0) ::close(fds[0]);
  readEnd = fds[0];
  return pid;
}
}  // namespace

std::vector<std::string> WorkerPool::Map(const std::vector<std::string>& items, int jobs, const Task& task,
                                         std::vector<bool>& failed) {
  std::vector<std::string> outputs(items.size());
  failed.assign(items.size(), false);
  std::map<pid_t, Running> running;
  size_t next = 0;
  while (next < items.size() || !running.empty()) {
    while (next < items.size() && static_cast<int>(running.size()) < std::max(jobs, 1)) {
      int readEnd = -1;
      const pid_t pid = Start(task, items[next], readEnd);
      if (pid < 0) {
        // An item whose pipe or fork failed is flagged and passed over, not retried.
        failed[next++] = true;
        continue;
      }
      running[pid] = {next++, readEnd};
    }
    if (running.empty()) break;
    // Whichever worker ends first; its output (a few lines) waits in the pipe's buffer.
    int status = 0;
    const pid_t pid = ::waitpid(-1, &status, 0);
    auto done = running.find(pid);
    if (done == running.end()) continue;
    outputs[done->second.item] = ReadAll(done->second.pipe);
    ::close(done->second.pipe);
    failed[done->second.item] = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    running.erase(done);
  }
  return outputs;
}

}  // namespace tool
