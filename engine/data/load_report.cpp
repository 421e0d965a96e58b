/*
 * Turns each problem into one line of text with a level and keeps it in order of arrival, until
 * Publish passes the lines to the engine log and empties the list, so a second Publish repeats
 * nothing.
 */
#include "engine/data/load_report.h"

namespace engine {
namespace {
std::string Located(std::string_view file, const JsonPath& at, std::string_view what) {
  std::string text(file);
  text += ": ";
  text += at.text();
  text += ": ";
  text += what;
  return text;
}
}  // namespace

void LoadReport::Error(std::string_view file, const JsonPath& at, std::string_view what) {
  messages_.push_back({LogLevel::Error, Located(file, at, what)});
}

void LoadReport::Warning(std::string_view file, const JsonPath& at, std::string_view what) {
  messages_.push_back({LogLevel::Warning, Located(file, at, what)});
}

// With no place to name, the line has two parts instead of three: "file: what".
void LoadReport::FileError(std::string_view file, std::string_view what) {
  messages_.push_back({LogLevel::Error, std::string(file) + ": " + std::string(what)});
}

void LoadReport::Publish() {
  for (const LoadMessage& m : messages_) {
    if (m.level == LogLevel::Error)
      LogError(m.text);
    else
      LogWarning(m.text);
  }
  messages_.clear();
}

}  // namespace engine
