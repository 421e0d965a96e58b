/*
 * Checks AnalyticsLog against real files in a temporary folder: line content and order, reopening,
 * the size cap, a path that cannot be written and invalid bytes. The fixture freezes the wall
 * clock so that times are predictable, and ReadLines parses the file back for comparison with the
 * entries in memory.
 */
#include "game/services/analytics_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/testing/log_capture.h"
#include "engine/platform/testing/scoped_temp_dir.h"
#include "engine/platform/wall_clock.h"

namespace game {
namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  // parse throws on malformed text, so a damaged line fails the test that reads it.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class AnalyticsLogTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::WallClock::Freeze(engine::WallClock::time_point(std::chrono::seconds(1766461450))); }
  void TearDown() override { engine::WallClock::Reset(); }
  engine::testing::ScopedTempDir dir;
};

TEST_F(AnalyticsLogTest, AppendsOneJsonLinePerEntryAndKeepsThemInOrder) {
  const auto file = dir / "analytics.jsonl";
  {
    // The inner scope destroys the first log, closing its stream before the same file is opened
    // again.
    AnalyticsLog log(file);
    log.Append({"event", "premium_show", std::nullopt, {}});
    log.Append({"level", "level_start", 7, {}});
    log.Append({"attribution", "LEVEL_ACHIEVED", std::nullopt, {{"level_name", "7"}}});
    ASSERT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.entries()[1], (AnalyticsEntry{"level", "level_start", 7, {}}));
    EXPECT_EQ(log.Dump()[2]["values"]["level_name"], "7");
  }
  AnalyticsLog reopened(file);  // appends after what is there
  reopened.Append({"screen", "Other", std::nullopt, {}});
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["kind"], "event");
  EXPECT_EQ(lines[0]["name"], "premium_show");
  EXPECT_FALSE(lines[0].contains("number"));
  EXPECT_EQ(lines[1]["number"], 7);
  EXPECT_EQ(lines[3]["name"], "Other");
  EXPECT_EQ(lines[0]["time"], lines[3]["time"]) << "the time comes from the frozen wall clock";
  EXPECT_EQ(reopened.entries().size(), 1u) << "memory holds this session only";
}

TEST_F(AnalyticsLogTest, TheFileIsCappedByMovingItAside) {
  const auto file = dir / "analytics.jsonl";
  // Each line is over 50 bytes, so twenty exceed 1000 and the 400-byte file is moved aside more
  // than once, each move replacing the older ".1".
  AnalyticsLog log(file, 400);
  for (int i = 0; i < 20; ++i) log.Append({"event", "event_" + std::to_string(i), std::nullopt, {}});
  EXPECT_LE(std::filesystem::file_size(file), 400u);
  EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), 400u);
  const auto current = ReadLines(file);
  ASSERT_FALSE(current.empty());
  // The newest entry must be in the current file, not in the one moved aside.
  EXPECT_EQ(current.back()["name"], "event_19");
  EXPECT_EQ(log.entries().size(), 20u);
}

TEST_F(AnalyticsLogTest, AnUnwritableFileIsReportedOnceAndEntriesStayInMemory) {
  std::filesystem::create_directory(dir / "analytics.jsonl");  // a folder in the way
  engine::testing::LogCapture capture;
  AnalyticsLog log(dir / "analytics.jsonl");
  log.Append({"event", "a", std::nullopt, {}});
  log.Append({"event", "b", std::nullopt, {}});
  // Both appends fail to write, yet only the first may produce a message.
  EXPECT_EQ(capture.size(), 1u) << capture.text();
  EXPECT_NE(capture.text().find((dir / "analytics.jsonl").string()), std::string::npos);
  EXPECT_EQ(log.entries().size(), 2u);
}

TEST_F(AnalyticsLogTest, BadBytesInNamesStillMakeReadableLines) {
  const auto file = dir / "analytics.jsonl";
  AnalyticsLog log(file);
  // The byte 0xff cannot occur in UTF-8, and the JSON library's default strict mode would throw on
  // it when writing the line.
  log.Append({"event", "bad\xff name", std::nullopt, {}});
  EXPECT_EQ(ReadLines(file).size(), 1u);
}

}  // namespace
}  // namespace game
