// parabola-tool: validate, solve, report on and render level templates, headless.
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/parabola_tool/monkey_command.h"
#include "tools/parabola_tool/render_command.h"
#include "tools/parabola_tool/report_command.h"
#include "tools/parabola_tool/solve_command.h"
#include "tools/parabola_tool/validate_command.h"

namespace {
// Goes to stderr after a bad call and to stdout for --help, where kHelp follows it.
constexpr const char* kUsage =
    "usage: parabola-tool validate [PATH...]\n"
    "       parabola-tool solve NAME... [--replay-out DIR] [--jobs N]\n"
    "       parabola-tool report LIST|NAME... --out DIR [--jobs N]\n"
    "       parabola-tool render NAME OUT.png\n"
    "       parabola-tool render --chapter N OUT.png\n"
    "       parabola-tool render --card N OUT.png\n"
    "       parabola-tool monkey [--seed N] [--rounds R] [--out FILE]\n"
    "       parabola-tool --help\n";

// Begins with an empty line because it is printed straight after kUsage.
constexpr const char* kHelp =
    "\n"
    "  validate   checks level templates (files, or folders searched for *.json; by default every\n"
    "             level list under content/levels): layout, goals, ball counts, props reaching\n"
    "             into the HUD band (errors) and levels whose props all sit in the bottom third\n"
    "             (warnings). Exit status 1 when an error was found.\n"
    "  solve      searches throws until each named level (\"Normal/Level 7\") is won and prints its\n"
    "             difficulty figure: the share of tried throws that score (lower is harder).\n"
    "             --replay-out writes each winning replay; --jobs sets the threads.\n"
    "  report     solves a whole list (\"Normal\") or the levels named and writes DIR/levels.md\n"
    "             (each level's rule, balls, mechanisms, difficulty figure and solve time) and\n"
    "             DIR/difficulty.png (the figure against the level number).\n"
    "  render     draws a level at its start once the HUD has settled; --chapter draws the\n"
    "             chapter's twelve levels as one sheet, --card the picture of its chapter card.\n"
    "             No file is written when the level cannot start.\n"
    "\n"
    "  monkey     plays the game from the loading screen with random input, checking the game's\n"
    "             invariants after every step; on a failure writes the shrunk replay to FILE.\n"
    "\n"
    "The content folder is PARABOLA_CONTENT_DIR when it is set.\n";
}  // namespace

// Picks the command by the first argument and returns that command's own exit status. Help returns
// 0; a missing or unknown command returns 2, the status the commands also use for arguments they
// do not understand.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Must come before args.front() below, which is undefined on an empty vector.
  if (args.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  // Set before any command runs, so the threshold holds for everything the command loads and
  // plays.
  engine::SetLogThreshold(engine::LogLevel::Warning);
  // A reference into `args`, which is const and lives until main returns.
  const std::string& command = args.front();
  // The command name is left out: `render --card 2 a.png` hands RenderCommand the three arguments
  // "--card", "2" and "a.png".
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  // Help is recognised only in first place; `solve --help` passes "--help" on to SolveCommand.
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsage << kHelp;
    return 0;
  }
  // The commands take the streams they write to as parameters: validate gets only stdout, render
  // only stderr, and the others get both.
  if (command == "validate") return tool::ValidateCommand::Run(rest, std::cout);
  if (command == "solve") return tool::SolveCommand::Run(rest, std::cout, std::cerr);
  if (command == "report") return tool::ReportCommand::Run(rest, std::cout, std::cerr);
  if (command == "render") return tool::RenderCommand::Run(rest, std::cerr);
  if (command == "monkey") return tool::MonkeyCommand::Run(rest, std::cout, std::cerr);
  // Reached only when no name above matched, since each match returns at once.
  std::cerr << "parabola-tool: unknown command '" << command << "'\n" << kUsage;
  return 2;
}
