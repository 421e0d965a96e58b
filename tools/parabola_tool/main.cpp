// parabola-tool: validate, solve and render level templates, headless.
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/parabola_tool/monkey_command.h"
#include "tools/parabola_tool/render_command.h"
#include "tools/parabola_tool/solve_command.h"
#include "tools/parabola_tool/validate_command.h"

namespace {
constexpr const char* kUsage =
    "usage: parabola-tool validate [PATH...]\n"
    "       parabola-tool solve NAME... [--replay-out DIR] [--jobs N]\n"
    "       parabola-tool render NAME OUT.png\n"
    "       parabola-tool render --chapter N OUT.png\n"
    "       parabola-tool render --card N OUT.png\n"
    "       parabola-tool monkey [--seed N] [--rounds R] [--out FILE]\n";
}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  engine::SetLogThreshold(engine::LogLevel::Warning);
  const std::string& command = args.front();
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "validate") return tool::ValidateCommand::Run(rest, std::cout);
  if (command == "solve") return tool::SolveCommand::Run(rest, std::cout, std::cerr);
  if (command == "render") return tool::RenderCommand::Run(rest, std::cerr);
  if (command == "monkey") return tool::MonkeyCommand::Run(rest, std::cout, std::cerr);
  std::cerr << "parabola-tool: unknown command '" << command << "'\n" << kUsage;
  return 2;
}
