#pragma once
// What the solver found for one level, and how it travels from the level's task to the table:
// one JSON line each way, and one line of text for the designer.
#include <optional>
#include <string>

#include "game/replay/replay.h"

namespace tool {

struct SolveResult {
  std::string level;
  bool started = false;
  bool solved = false;
  int balls = 0;          // balls the level offers
  int ballsUsed = 0;      // throws in the winning replay
  int triedThrows = 0;
  int scoringThrows = 0;  // tried throws that reached more targets than the throws before them
  double simulatedSeconds = 0;
  double wallSeconds = 0;
  game::Replay replay;    // the winning throws, when solved (not part of the JSON line)

  // The share of tried throws that score, from 0 to 1: the level's difficulty figure.
  double ScoringShare() const;
  std::string ToJsonLine() const;
  // Nothing when the text is not a line ToJsonLine wrote.
  static std::optional<SolveResult> FromJsonLine(const std::string& text);
  // "Normal/Level 1: solved with 1 of 3 balls; 12 of 369 tried throws score (3.3%); 2.1 s"
  std::string Describe() const;
};

}  // namespace tool
