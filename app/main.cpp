// Parabola: drag to aim, release to throw.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_run.h"
#include "engine/platform/application.h"

int main(int argc, char** argv) {
  std::string error;
  const auto line = app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  // Exit code 2 marks a bad command line, apart from the 1 of a failed run.
  if (!line) {
    std::fprintf(stderr, "parabola: %s\n%s", error.c_str(), app::CommandLine::Usage());
    return 2;
  }
  // Help wins over --version when both are given, but a mistake elsewhere on the line has already
  // been reported above.
  if (line->help) {
    std::fputs(app::CommandLine::Usage(), stdout);
    return 0;
  }
  if (line->version) {
    std::printf("parabola %s\n", std::string(engine::Application::version()).c_str());
    return 0;
  }
  return app::RunGame(*line);
}
