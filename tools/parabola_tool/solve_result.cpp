/*
 * Turns a solver result into one JSON line and back, and into a line of text for people. Writer
 * and reader must use the same keys, since a key missing on either side makes the whole line
 * unreadable.
 */
#include "tools/parabola_tool/solve_result.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace tool {

// With no throws tried the share is 0 instead of a division by zero; 10 of 400 gives 0.025.
double SolveResult::ScoringShare() const { return triedThrows > 0 ? double(scoringThrows) / triedThrows : 0; }

std::string SolveResult::ToJsonLine() const {
  const nlohmann::json line{{"level", level},           {"started", started},
                            {"solved", solved},         {"balls", balls},
                            {"ballsUsed", ballsUsed},   {"triedThrows", triedThrows},
                            {"scoringThrows", scoringThrows}, {"simulatedSeconds", simulatedSeconds},
                            {"wallSeconds", wallSeconds}};
  return line.dump() + "\n";
}

std::optional<SolveResult> SolveResult::FromJsonLine(const std::string& text) {
  // With exceptions off, text that is not JSON yields a discarded value, which is not an object
  // and so is refused by the next check.
  const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
  if (!line.is_object()) return std::nullopt;
  // A missing key or a value of the wrong type throws here, so a partly filled result never gets
  // out.
  try {
    SolveResult result;
    result.level = line.at("level").get<std::string>();
    result.started = line.at("started").get<bool>();
    result.solved = line.at("solved").get<bool>();
    result.balls = line.at("balls").get<int>();
    result.ballsUsed = line.at("ballsUsed").get<int>();
    result.triedThrows = line.at("triedThrows").get<int>();
    result.scoringThrows = line.at("scoringThrows").get<int>();
    result.simulatedSeconds = line.at("simulatedSeconds").get<double>();
    result.wallSeconds = line.at("wallSeconds").get<double>();
    return result;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

std::string SolveResult::Describe() const {
  if (!started) return level + ": did not start (see the messages above)";
  // snprintf cuts the text at the buffer's size. The level name is joined outside it, so a long
  // name is kept whole.
  char figures[160];
  std::snprintf(figures, sizeof figures, "%d of %d tried throws score (%.1f%%); %.1f s", scoringThrows, triedThrows,
                ScoringShare() * 100, wallSeconds);
  if (!solved) return level + ": not solved; " + figures;
  return level + ": solved with " + std::to_string(ballsUsed) + " of " + std::to_string(balls) + " balls; " + figures;
}

}  // namespace tool
