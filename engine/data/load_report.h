#pragma once
// What went wrong while reading content: each message names the file, the place in it (a JSON
// pointer) and what was expected. Loaders collect messages here and publish them to the engine
// log when an operation ends, so a load on a worker thread reports on the main thread.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/json_path.h"

namespace engine {

struct LoadMessage {
  LogLevel level;
  std::string text;  // "content/levels/Normal/Level 3.json: /children/0/name: expected text"
};

class LoadReport {
 public:
  void Error(std::string_view file, const JsonPath& at, std::string_view what);
  void Warning(std::string_view file, const JsonPath& at, std::string_view what);
  // A problem with the file as a whole (missing, unreadable, malformed).
  void FileError(std::string_view file, std::string_view what);

  const std::vector<LoadMessage>& messages() const { return messages_; }
  // Adds messages collected elsewhere (a shared read of a file), in their order.
  void Append(const std::vector<LoadMessage>& messages) { messages_.insert(messages_.end(), messages.begin(), messages.end()); }
  // Sends every collected message to the engine log and forgets them.
  void Publish();

 private:
  std::vector<LoadMessage> messages_;
};

}  // namespace engine
