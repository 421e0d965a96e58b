#pragma once
// Analytics as the desktop service keeps them: every entry is appended as one JSON line to a
// file (analytics.jsonl in the user's data folder) and kept in memory in order, so that a state
// dump can list them. The file is capped: when the next line would pass the cap, the file is
// moved to "<file>.1" (replacing an older one) and a new file begins. A file that cannot be
// written is reported once; the entries are still kept in memory.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct AnalyticsEntry {
  std::string kind;  // "event", "level", "screen", "challenge_level", "internet", "attribution"...
  std::string name;
  std::optional<int> number;
  std::vector<std::pair<std::string, std::string>> values;

  bool operator==(const AnalyticsEntry&) const = default;
};

class AnalyticsLog {
 public:
  static constexpr std::size_t kDefaultMaxFileBytes = 1 << 20;
  static constexpr std::size_t kMaxEntriesInMemory = 10000;

  // An empty path keeps the entries in memory only.
  explicit AnalyticsLog(std::filesystem::path file, std::size_t maxFileBytes = kDefaultMaxFileBytes);

  // UserDataDir()/analytics.jsonl.
  static std::filesystem::path DefaultPath();

  void Append(AnalyticsEntry entry);

  // This session's entries, oldest first (the oldest are dropped past kMaxEntriesInMemory).
  const std::vector<AnalyticsEntry>& entries() const { return entries_; }
  // The entries as a JSON array for state dumps.
  nlohmann::json Dump() const;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::string Line(const AnalyticsEntry& entry) const;
  void Write(const std::string& line);
  bool Rotate();

  std::filesystem::path file_;
  std::size_t maxFileBytes_;
  std::ofstream out_;
  std::size_t fileBytes_ = 0;
  bool reportedFailure_ = false;
  long long sequence_ = 0;
  std::vector<AnalyticsEntry> entries_;
};

}  // namespace game
