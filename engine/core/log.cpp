#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink& Sink() {
  static LogSink sink;
  return sink;
}

LogLevel& Threshold() {
  static LogLevel level = LogLevel::Info;
  return level;
}

void Write(LogLevel level, std::string_view message) {
  if (level < Threshold()) return;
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

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }
void SetLogThreshold(LogLevel level) { Threshold() = level; }

}  // namespace engine
