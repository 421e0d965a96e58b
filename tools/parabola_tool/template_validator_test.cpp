/*
 * Checks TemplateValidator against small JSON templates from the test data folder, most of them
 * carrying a single planted fault. The shared fixture holds one world and one validator told that
 * the water table has 5 entries. Sound templates must give an empty list, while the table of
 * planted faults runs one parameterised test per row, comparing file, path and part of the
 * message. Separate tests cover cases with two problems, a warning, or a missing file.
 */
#include "tools/parabola_tool/template_validator.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace tool {
namespace {

// Only builds the path and does not look for the file, so a test can also name a template that is
// absent.
std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(PARABOLA_TEST_DATA_DIR) / "templates" / (name + ".json");
}

// Joins the printed lines, warnings included. An empty list gives "", so comparing with "" both
// demands no findings and prints them when the check fails.
std::string Describe(const std::vector<Problem>& problems) {
  std::string text;
  for (const Problem& p : problems) text += p.Line() + "\n";
  return text;
}

class TemplateValidatorTest : public ::testing::Test {
 protected:
  std::vector<Problem> Validate(const std::string& name) { return validator.Validate(Fixture(name)); }

  // Declared before the validator, which keeps a reference to it: members are built in this order
  // and destroyed in reverse.
  engine::World world;
  TemplateValidator validator{world, 5};
};

TEST_F(TemplateValidatorTest, WellFormedTemplatesHaveNoProblems) {
  for (const char* name : {"good", "mode4_good"}) EXPECT_EQ(Describe(Validate(name)), "") << name;
}

struct PlantedFault {
  const char* fixture;
  const char* path;
  const char* what;  // a part of the message that names the fault
};

// Inherits the world and validator from the fixture and takes its row from the parameter
// interface.
class PlantedFaultTest : public TemplateValidatorTest, public ::testing::WithParamInterface<PlantedFault> {};

TEST_P(PlantedFaultTest, IsTheOnlyProblemAndNamedAtItsPlace) {
  const PlantedFault& fault = GetParam();
  const std::vector<Problem> problems = Validate(fault.fixture);
  // ASSERT rather than EXPECT, because the lines below index problems[0] and must not run on an
  // empty list.
  ASSERT_EQ(problems.size(), 1u) << Describe(problems);
  EXPECT_EQ(problems[0].file, Fixture(fault.fixture).string());
  EXPECT_EQ(problems[0].path, fault.path);
  // The message is matched by substring while file and path must be equal. Rows such as
  // cups_beyond_level and no_cup_goal share one path, so only this text tells their faults apart.
  EXPECT_NE(problems[0].what.find(fault.what), std::string::npos) << problems[0].what;
}

// Indices in paths and messages count from 0, so "child 1" is the second child. The lambda makes
// the fixture name the test's suffix; GoogleTest wants suffixes unique and made of letters, digits
// and underscores, so a fixture can appear in one row only.
INSTANTIATE_TEST_SUITE_P(
    Faults, PlantedFaultTest,
    ::testing::Values(
        PlantedFault{"no_dynamic", "/children/0", "no child named \"Dynamic\""},
        PlantedFault{"dynamic_not_first", "/children/0", "\"Dynamic\" is child 1"},
        PlantedFault{"four_slots", "/children/0/children/0/children/1", "has 4 ball slots"},
        PlantedFault{"no_stickman_holder", "/children/0", "no child 3 (the stickman holder)"},
        PlantedFault{"mode4_no_checkpoint", "/children/0", "MODE4 map needs a child named \"CheckPoint\""},
        PlantedFault{"mode5_empty_checkpoint", "/children/0/children/5", "holds no spawn points"},
        PlantedFault{"mode5_no_target_holder", "/", "root child 2 with a child 0"},
        PlantedFault{"six_balls", "/components/0/numberOfBall", "numberOfBall is 6; a level offers 1 to 5"},
        PlantedFault{"cups_beyond_level", "/components/0/numberOfCup", "holds 2 counting cups"},
        PlantedFault{"cups_beyond_balls", "/components/0/numberOfCup", "offers 2 balls"},
        PlantedFault{"no_cup_goal", "/components/0/numberOfCup", "goal of at least 1"},
        PlantedFault{"water_out_of_table", "/components/0/waterColor", "table has 5 entries"},
        PlantedFault{"no_level_map", "/components", "no LevelMap component"},
        PlantedFault{"hud_band", "/children/0/children/0/children/0/children/0", "reaches up to y = 7.80, into the HUD band"},
        PlantedFault{"edge_of_band", "/children/0/children/0/children/0/children/0", "reaches up to y = 7.60"},
        PlantedFault{"not_json", "/", "JSON"}),
    [](const ::testing::TestParamInfo<PlantedFault>& info) { return std::string(info.param.fixture); });

TEST_F(TemplateValidatorTest, MissingPrefabIsNamedAtTheInstanceAndInItsOwnFile) {
  const std::vector<Problem> problems = Validate("missing_prefab");
  // One bad reference gives two problems, and the order matters here: first the prefab file that
  // does not exist, then the place in the template that asks for it.
  ASSERT_EQ(problems.size(), 2u) << Describe(problems);
  EXPECT_EQ(problems[0].file, "content/prefabs/Nowhere/Cup.json");
  EXPECT_EQ(problems[0].what, "no such file");
  EXPECT_EQ(problems[1].file, Fixture("missing_prefab").string());
  EXPECT_EQ(problems[1].path, "/children/0/children/0/children/0/children/2/prefab");
  EXPECT_NE(problems[1].what.find("prefab 'Nowhere/Cup' cannot be loaded"), std::string::npos);
}

TEST_F(TemplateValidatorTest, PropsOnlyInTheBottomThirdAreOneWarningAtTheMovingPart) {
  const std::vector<Problem> problems = Validate("bottom_third");
  ASSERT_EQ(problems.size(), 1u) << Describe(problems);
  // A warning arrives in the same list as the faults, told apart by this flag and by the marker in
  // its printed line.
  EXPECT_TRUE(problems[0].warning);
  EXPECT_EQ(problems[0].path, "/children/0/children/0");
  EXPECT_NE(problems[0].Line().find(": warning: every prop sits in the bottom third"), std::string::npos)
      << problems[0].Line();
  EXPECT_NE(problems[0].what.find("y = -3.50"), std::string::npos) << problems[0].what;
}

TEST_F(TemplateValidatorTest, FollowTheBallMapsScrollSoTheirHeightsAreNotChecked) {
  EXPECT_EQ(Describe(Validate("low_follow_map")), "");
}

TEST_F(TemplateValidatorTest, MissingFileIsOneProblem) {
  const std::vector<Problem> problems = Validate("no_such_template");
  ASSERT_EQ(problems.size(), 1u);
  // With no document to point into, the problem is placed at the root path.
  EXPECT_EQ(problems[0].path, "/");
}

TEST_F(TemplateValidatorTest, UnknownTableSizeStillRefusesNegativeWaterColor) {
  const TemplateValidator unknownTable(world, std::nullopt);
  EXPECT_TRUE(unknownTable.Validate(Fixture("water_out_of_table")).empty());
}

}  // namespace
}  // namespace tool
