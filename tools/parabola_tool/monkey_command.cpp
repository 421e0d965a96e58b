/*
 * Reads the options, runs the random player once with the given seed and turns its outcome into an
 * exit status. Without options it uses seed 1 and 1000 rounds. A failure's replay goes to the
 * named file, or to one named after the seed.
 */
#include "tools/parabola_tool/monkey_command.h"

#include <charconv>
#include <fstream>
#include <optional>

#include "game/replay/monkey.h"

namespace tool {
namespace {

// The whole text must be a number that fits an int: "12x", "" and "99999999999" give nothing,
// while "-5" is accepted.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int MonkeyCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<int> seed = 1, rounds = 1000;
  std::string file;
  for (size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--seed" && hasValue) {
      seed = WholeNumber(args[++i]);
    } else if (args[i] == "--rounds" && hasValue) {
      rounds = WholeNumber(args[++i]);
      // Emptied so that a negative count takes the same error path as text that is no number. A
      // seed may be negative.
      if (rounds && *rounds < 0) rounds.reset();
    } else if (args[i] == "--out" && hasValue) {
      file = args[++i];
    } else {
      err << "parabola-tool monkey: unknown or incomplete argument '" << args[i] << "'\n";
      return 2;
    }
    // Both start out set, so an empty one can only come from the option just read. `i` already
    // stands on the value, which puts the option's name at i - 1.
    if (!seed || !rounds) {
      err << "parabola-tool monkey: " << args[i - 1] << " needs a whole number, not '" << args[i] << "'\n";
      return 2;
    }
  }
  if (file.empty()) file = "monkey-seed-" + std::to_string(*seed) + ".json";

  const std::optional<game::MonkeyFailure> failure = game::Monkey(*seed).Run(*rounds);
  if (!failure) {
    out << "monkey: seed " << *seed << ": " << *rounds << " steps, every invariant held\n";
    return 0;
  }
  std::ofstream(file) << failure->replay.ToJson();
  err << "monkey: seed " << *seed << ": " << failure->what << "\n  after " << failure->replay.steps.size()
      << " steps (shrunk); replay written to " << file << "\n";
  return 1;
}

}  // namespace tool
