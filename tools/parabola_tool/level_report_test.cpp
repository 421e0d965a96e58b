/*
 * Checks the facts read from a template and the report built from them. The facts are tested on
 * JSON written in place, so no content directory is needed. The report tests share three rows, one
 * solved, one unsolved and one without a result, and compare the table's exact text, single pixels
 * of the plot and the saving of the PNG.
 */
#include "tools/parabola_tool/level_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/backends/sdl/png_canvas.h"
#include "engine/platform/testing/scoped_temp_dir.h"

namespace tool {
namespace {

// Covers the walk's special cases at once: the saw sits inside an override, the star is placed
// twice but listed once, and the ball and the ground are dropped.
TEST(LevelFactsTest, MechanismsAreThePlacedPrefabsBeyondBallsAndGround) {
  const auto document = nlohmann::ordered_json::parse(R"({
    "components": [{"type": "LevelMap", "gamemode": "MODE2", "numberOfBall": 4}],
    "children": [{"name": "Map", "children": [
      {"prefab": "Portals/PortalPair"}, {"prefab": "Ball/Ball"}, {"prefab": "Ground/Ground"},
      {"name": "Shelf", "children": [{"prefab": "Stars/Star"}, {"prefab": "Stars/Star"}]},
      {"prefab": "Props/Spring", "overrides": {"Coil": {"children": [{"prefab": "Hazards/Saw"}]}}}]}]})");
  const LevelFacts facts = LevelFacts::OfDocument(document);
  EXPECT_EQ(facts.mode, "MODE2");
  EXPECT_EQ(facts.balls, 4);
  EXPECT_EQ(facts.mechanisms,
            (std::vector<std::string>{"Hazards/Saw", "Portals/PortalPair", "Props/Spring", "Stars/Star"}));
}

// An empty "components" array has no LevelMap entry, so both values come from the defaults.
TEST(LevelFactsTest, FieldsLeftOutKeepTheLevelMapDefaults) {
  const LevelFacts facts = LevelFacts::OfDocument(nlohmann::ordered_json::parse(R"({"components": []})"));
  EXPECT_EQ(facts.mode, "MODE1");
  EXPECT_EQ(facts.balls, 1);
  EXPECT_TRUE(facts.mechanisms.empty());
}

// A result of a level that started; the balls used are fixed at 2 when solved, which the table
// test expects to see.
SolveResult Result(bool solved, int scoring, int tried, double seconds) {
  SolveResult result;
  result.started = true;
  result.solved = solved;
  result.ballsUsed = solved ? 2 : 0;
  result.scoringThrows = scoring;
  result.triedThrows = tried;
  result.wallSeconds = seconds;
  return result;
}

class LevelReportTest : public ::testing::Test {
 protected:
  LevelReportTest() {
    // 20 scoring throws of 400 make 5.0%, exactly one grid step, which sets the top of the plot's
    // scale. The time 1.25 lies halfway between two printable values and is expected as 1.2.
    report.Add({"Normal/Level 1", 1, {"MODE1", 3, {"Cups/FakeCup", "Props/Spring"}}, Result(true, 20, 400, 1.25)});
    report.Add({"Normal/Level 2", 2, {"MODE2", 4, {}}, Result(false, 0, 400, 30)});
    // Without a result, the table shows dashes for the figures, unlike level 2, whose 0 of 400 is
    // a real 0.0%.
    report.Add({"Normal/Level 3", 3, {"MODE3", 5, {}}, std::nullopt});
  }
  LevelReport report;
};

TEST_F(LevelReportTest, TableHasOneRowPerLevelWithItsFigures) {
  EXPECT_EQ(report.Markdown(),
            "| level | rule | balls | mechanisms | outcome | difficulty (scoring share) | solve time (s) |\n"
            "|---|---|---|---|---|---|---|\n"
            "| Normal/Level 1 | MODE1 | 3 | Cups/FakeCup, Props/Spring | solved with 2 | 5.0% | 1.2 |\n"
            "| Normal/Level 2 | MODE2 | 4 | — | **not solved** | 0.0% | 30.0 |\n"
            "| Normal/Level 3 | MODE3 | 5 | — | solver failed | — | — |\n");
}

bool Same(engine::PngCanvas::Rgb a, engine::PngCanvas::Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST_F(LevelReportTest, PlotShowsSolvedLevelsAsPointsAndUnsolvedOnesAsBars) {
  // Levels 1 to 3 span the width inside a 40 pixel margin; the figure's scale tops out at 5 %,
  // level 1's share, so its point sits in the top-left corner of the frame.
  const engine::PngCanvas plot = report.Plot();
  // These repeat colours private to the report's source, so a change there has to be made here as
  // well.
  constexpr engine::PngCanvas::Rgb kPoint{30, 80, 190}, kUnsolved{215, 50, 45};
  EXPECT_TRUE(Same(plot.At(40, 40), kPoint));
  // Level 2 is midway between 40 and 1760, at x = 900. Its bar is 5 pixels wide and runs from y =
  // 40 to 559, so y = 300 is well inside.
  EXPECT_TRUE(Same(plot.At(900, 300), kUnsolved));   // level 2: not solved
  EXPECT_TRUE(Same(plot.At(1760, 300), kUnsolved));  // level 3: no result at all
  // x = 470 would be level 1.5, between the point and the first bar, which shows that the bars
  // stay narrow.
  EXPECT_FALSE(Same(plot.At(470, 300), kUnsolved));
}

TEST_F(LevelReportTest, SavedPlotIsAPngAndAnUnwritablePlaceIsNamed) {
  engine::testing::ScopedTempDir dir;
  const std::filesystem::path png = dir.path() / "difficulty.png";
  std::string error;
  ASSERT_TRUE(report.SavePlot(png, error)) << error;
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  // The parent directory does not exist; saving must fail rather than create it, and the error
  // must contain the path.
  EXPECT_FALSE(report.SavePlot(dir.path() / "missing" / "difficulty.png", error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
}  // namespace tool
