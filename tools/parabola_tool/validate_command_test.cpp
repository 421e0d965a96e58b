/*
 * Runs the command on fixture templates with a string stream as output, then checks the exit
 * status together with the printed text.
 */
#include "tools/parabola_tool/validate_command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tool {
namespace {

std::string Fixture(const std::string& name) {
  return std::string(PARABOLA_TEST_DATA_DIR) + "/templates/" + name + ".json";
}

TEST(ValidateCommandTest, ExitStatusSaysWhetherAnyProblemWasFound) {
  std::ostringstream clean, faulty;
  EXPECT_EQ(ValidateCommand::Run({Fixture("good"), Fixture("mode4_good")}, clean), 0);
  EXPECT_EQ(clean.str(), "2 templates checked, 0 problems\n");
  EXPECT_EQ(ValidateCommand::Run({Fixture("good"), Fixture("six_balls")}, faulty), 1);
  // Compares the whole output, which fixes the order too: problem lines first, then the summary.
  // The sound template adds to the count of files but prints nothing.
  EXPECT_EQ(faulty.str(), Fixture("six_balls") +
                              ": /components/0/numberOfBall: numberOfBall is 6; a level offers 1 to 5 balls\n"
                              "2 templates checked, 1 problem\n");
}

TEST(ValidateCommandTest, WarningsAreCountedApartAndDoNotFailTheCheck) {
  std::ostringstream out;
  EXPECT_EQ(ValidateCommand::Run({Fixture("bottom_third"), Fixture("good")}, out), 0);
  EXPECT_NE(out.str().find(Fixture("bottom_third") + ": /children/0/children/0: warning: "), std::string::npos) << out.str();
  // The warning part appears only when there are warnings; the first test's summary ends right
  // after the problems.
  EXPECT_TRUE(out.str().ends_with("2 templates checked, 0 problems, 1 warning\n")) << out.str();
}

TEST(ValidateCommandTest, PathThatIsNoFileOrFolderIsAProblem) {
  std::ostringstream out;
  EXPECT_EQ(ValidateCommand::Run({Fixture("absent")}, out), 1);
  // The path adds a problem but no checked template, hence 0 and 1.
  EXPECT_EQ(out.str(), Fixture("absent") + ": no such file or folder\n0 templates checked, 1 problem\n");
}

}  // namespace
}  // namespace tool
