#pragma once
// Collects the engine's log messages for the lifetime of a test scope.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::testing {

class LogCapture {
 public:
  struct Message {
    LogLevel level;
    std::string text;
  };

  LogCapture() {
    previous_ = SetLogSink([this](LogLevel level, std::string_view text) { messages_.push_back({level, std::string(text)}); });
  }
  ~LogCapture() { SetLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Message>& messages() const { return messages_; }
  std::size_t size() const { return messages_.size(); }
  void clear() { messages_.clear(); }
  // All messages, one per line, for failure output.
  std::string text() const {
    std::string all;
    for (const Message& m : messages_) all += m.text + "\n";
    return all;
  }

 private:
  std::vector<Message> messages_;
  LogSink previous_;
};

}  // namespace engine::testing
