#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// One log for every world and thread: a message is written whole, and the sink is called by
// one thread at a time (a sink that logs itself does not deadlock).
std::recursive_mutex& Mutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

LogSink& Sink() {
  static LogSink sink;
  return sink;
}

std::atomic<LogLevel> g_threshold{LogLevel::Info};

void Write(LogLevel level, std::string_view message) {
  if (level < g_threshold.load(std::memory_order_relaxed)) return;
  std::lock_guard lock(Mutex());
  if (Sink()) {
    Sink()(level, message);
    return;
  }
  static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "parabola: %s%.*s\n", kPrefix[static_cast<int>(level)],
               static_cast<int>(message.size()), message.data());
}

}  // namespace

void LogInfo(std::string_view message) { Write(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void LogError(std::string_view message) { Write(LogLevel::Error, message); }

LogSink SetLogSink(LogSink sink) {
  std::lock_guard lock(Mutex());
  return std::exchange(Sink(), std::move(sink));
}
void SetLogThreshold(LogLevel level) { g_threshold.store(level, std::memory_order_relaxed); }

}  // namespace engine
