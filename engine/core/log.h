#pragma once
// The engine's log: one line per message on stderr, and an optional sink that tests use to
// read what was reported. Nothing in the game depends on log lines.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// Replaces where messages go (nullptr restores stderr). Returns the previous sink.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink SetLogSink(LogSink sink);

// Messages below this level are dropped (Info by default; headless tools raise it).
void SetLogThreshold(LogLevel level);

}  // namespace engine
