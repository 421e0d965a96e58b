#pragma once
// One run of the desktop program as its command line asks: windowed or headless, a level
// started the way a level button does, a replay played, a state dump and a screenshot at the
// end.
#include "app/command_line.h"

namespace app {

// Returns the process exit code: 0, or 1 when a replay, a level, the scene, the window or the
// screenshot failed (each with a message saying what and where).
int RunGame(const CommandLine& line);

}  // namespace app
