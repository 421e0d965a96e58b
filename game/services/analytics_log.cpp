/*
 * Turns analytics entries into JSON lines on disk and keeps a bounded list of them in memory.
 * Append formats the line, Write puts it in the file, calling Rotate first when the cap would be
 * passed, and the entry then joins the list whether or not the write worked. Dump reads only the
 * list.
 */
#include "game/services/analytics_log.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/date_time.h"
#include "engine/platform/user_data_dir.h"
#include "engine/platform/wall_clock.h"

namespace game {
namespace {

// Leaves out "number" and "values" when they are unset, so readers must test for them. Line and
// Dump share this form; a key repeated in values keeps its last value.
nlohmann::json ToJson(const AnalyticsEntry& entry) {
  nlohmann::json j = {{"kind", entry.kind}, {"name", entry.name}};
  if (entry.number) j["number"] = *entry.number;
  if (!entry.values.empty()) {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : entry.values) values[key] = value;
    j["values"] = std::move(values);
  }
  return j;
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::size_t maxFileBytes)
    : file_(std::move(file)), maxFileBytes_(maxFileBytes) {
  if (file_.empty()) return;
  std::error_code ec;
  // A missing file sets ec instead of throwing and counts as 0 bytes; an existing one counts
  // towards the cap.
  const auto size = std::filesystem::file_size(file_, ec);
  fileBytes_ = ec ? 0 : static_cast<std::size_t>(size);
  out_.open(file_, std::ios::binary | std::ios::app);
}

std::filesystem::path AnalyticsLog::DefaultPath() { return engine::UserDataDir() / "analytics.jsonl"; }

void AnalyticsLog::Append(AnalyticsEntry entry) {
  if (!file_.empty()) Write(Line(entry));
  // Raised after the line is built, so the first line of each log object has seq 0, even in a
  // reopened file.
  ++sequence_;
  if (entries_.size() >= kMaxEntriesInMemory) entries_.erase(entries_.begin());
  entries_.push_back(std::move(entry));
}

std::string AnalyticsLog::Line(const AnalyticsEntry& entry) const {
  nlohmann::json j = ToJson(entry);
  j["time"] = engine::FormatDateTime(engine::WallClock::Now());
  j["seq"] = sequence_;
  // Names come from the game, but a bad byte must not make the whole line unreadable.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void AnalyticsLog::Write(const std::string& line) {
  // With a cap of 400 and 350 bytes written, a 60-byte line would make 410 and moves the file
  // first. An empty file takes a line of any length.
  if (fileBytes_ > 0 && fileBytes_ + line.size() > maxFileBytes_ && !Rotate()) return;
  if (out_.is_open()) {
    out_ << line;
    out_.flush();
  }
  if (!out_.is_open() || !out_) {
    if (!reportedFailure_) {
      engine::LogError("analytics: cannot write " + file_.string() + "; events are kept in memory only");
      reportedFailure_ = true;
    }
    return;
  }
  fileBytes_ += line.size();
}

bool AnalyticsLog::Rotate() {
  // Closed before the rename, since some platforms refuse to move an open file.
  out_.close();
  std::error_code ec;
  std::filesystem::rename(file_, file_.string() + ".1", ec);
  if (ec) {
    if (!reportedFailure_) {
      engine::LogError("analytics: cannot move " + file_.string() + " aside (" + ec.message() +
                       "); events are kept in memory only");
      reportedFailure_ = true;
    }
    return false;
  }
  out_.open(file_, std::ios::binary | std::ios::trunc);
  fileBytes_ = 0;
  // True even if the new file did not open; Write checks the stream next and reports that.
  return true;
}

nlohmann::json AnalyticsLog::Dump() const {
  nlohmann::json all = nlohmann::json::array();
  for (const AnalyticsEntry& e : entries_) all.push_back(ToJson(e));
  return all;
}

}  // namespace game
