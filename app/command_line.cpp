/*
 * Turns the argument list into a CommandLine in one pass from left to right, and holds the help
 * text. Parse stops at the first mistake, fills in the error and returns nothing, so a caller
 * never gets a half-read result. Options with a value share one lambda that moves the loop index
 * on, and the numeric ones then go through ParseInt. An option given twice keeps its last value.
 */
#include "app/command_line.h"

#include <charconv>

namespace app {

namespace {
// Succeeds only if the whole text is one number that fits an int: "90" and "-4" pass, while "90x",
// "+5", " 5" and an empty text fail.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}
}  // namespace

const char* CommandLine::Usage() {
  return "usage: parabola [options]\n"
         "  --headless           run without a window or sound (null backends)\n"
         "  --level NAME         start a level, e.g. --level \"Normal/Level 3\"\n"
         "  --replay FILE        play a replay file\n"
         "  --dump-state FILE    write the game's state as JSON when the run ends\n"
         "  --prefs FILE         use this prefs database instead of the one in your data folder\n"
         "  --frames N           stop after N frames\n"
         "  --screenshot FILE    save a PNG of the last frame\n"
         "  --seed N             seed the random generator\n"
         "  --version            print the version\n"
         "  --help               print this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      // A following "--" word counts as a missing value, not as a file name. A single dash is let
      // through, which "--seed -4" needs.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = arg + " needs a value";
        return false;
      }
      // Steps the loop past the value, which would otherwise be read as an option.
      out = args[++i];
      return true;
    };
    std::string number;
    if (arg == "--headless") line.headless = true;
    else if (arg == "--help" || arg == "-h") line.help = true;
    else if (arg == "--version") line.version = true;
    else if (arg == "--level") { if (!value(line.level)) return std::nullopt; }
    else if (arg == "--replay") { if (!value(line.replay)) return std::nullopt; }
    else if (arg == "--dump-state") { if (!value(line.dumpState)) return std::nullopt; }
    else if (arg == "--prefs") { if (!value(line.prefs)) return std::nullopt; }
    else if (arg == "--screenshot") { if (!value(line.screenshot)) return std::nullopt; }
    else if (arg == "--frames" || arg == "--seed") {
      if (!value(number)) return std::nullopt;
      int parsed = 0;
      // A negative frame count is refused because -1 in the field means "not given"; 0 and
      // negative seeds pass.
      if (!ParseInt(number, parsed) || (arg == "--frames" && parsed < 0)) {
        error = arg + " needs a whole number, not \"" + number + "\"";
        return std::nullopt;
      }
      if (arg == "--frames") line.frames = parsed;
      else line.seed = parsed;
    } else {
      error = "unknown option \"" + arg + "\"";
      return std::nullopt;
    }
  }
  return line;
}

}  // namespace app
