#pragma once
// Runs one task per item in worker processes, at most `jobs` at a time, and collects the text
// each one prints. The engine keeps one current world, one random generator, one prefs store and
// the game's singletons per process, so each level gets a process of its own rather than a thread.
#include <functional>
#include <string>
#include <vector>

namespace tool {

class WorkerPool {
 public:
  using Task = std::function<std::string(const std::string& item)>;

  // The outputs in the order of `items`. A worker that dies without finishing gives an empty
  // output and `failed` set for its item. Outputs are meant to be short (a line or two): each
  // waits in its pipe until the worker has ended.
  static std::vector<std::string> Map(const std::vector<std::string>& items, int jobs, const Task& task,
                                      std::vector<bool>& failed);
};

}  // namespace tool
