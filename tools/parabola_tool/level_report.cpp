/*
 * Turns the collected rows into a Markdown table and a plot of the share of scoring throws by
 * level number. The table prints the rows in the order they were added. The plot first scans them
 * for its level range and scale, fixes both in a frame that maps figures to pixels, then paints in
 * layers: background, bars and curve, and the points last. A row without a solver result still
 * appears in both.
 */
#include "tools/parabola_tool/level_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>


namespace tool {
namespace {
using Rgb = engine::PngCanvas::Rgb;
constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kChapterBand{238, 242, 250};
constexpr Rgb kGrid{205, 210, 220};
constexpr Rgb kAxis{60, 60, 70};
constexpr Rgb kCurve{120, 160, 220};
constexpr Rgb kPoint{30, 80, 190};
constexpr Rgb kUnsolved{215, 50, 45};
constexpr int kMargin = 40;
constexpr double kGridStep = 0.05;

// At most 31 characters are kept, since snprintf cuts the text to the buffer.
std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "—" : text;
}

// The order of the checks matters: a missing result cannot be asked anything, and a level that did
// not start is told apart from one that was tried and not solved.
std::string Outcome(const std::optional<SolveResult>& result) {
  if (!result) return "solver failed";
  if (!result->started) return "did not start";
  if (!result->solved) return "**not solved**";
  return "solved with " + std::to_string(result->ballsUsed);
}

// Where the plot's axes put a level number and a figure.
class PlotFrame {
 public:
  // The range is at least one level wide, so a report on a single level does not divide by zero in
  // X.
  PlotFrame(int first, int last, double top) : first_(first), last_(std::max(last, first + 1)), top_(top) {}
  // For levels 1 to 3, level 2 lands at 40 + 0.5 * 1720 = 900. The parameter is a double so that
  // chapter edges can fall between two levels.
  int X(double number) const {
    return kMargin + static_cast<int>((number - first_) / (last_ - first_) * (LevelReport::kPlotWidth - 2 * kMargin));
  }
  // Pixels count downwards: share 0 is at 600 - 40 = 560, and the top share at 560 - 520 = 40.
  int Y(double share) const {
    return LevelReport::kPlotHeight - kMargin -
           static_cast<int>(share / top_ * (LevelReport::kPlotHeight - 2 * kMargin));
  }
  int first() const { return first_; }
  int last() const { return last_; }
  double top() const { return top_; }

 private:
  int first_, last_;
  double top_;
};

void DrawBackground(engine::PngCanvas& canvas, const PlotFrame& frame) {
  // Chapters count from 0 here, so levels 1 to 12 give 0 and level 13 gives 1.
  const int firstChapter = (frame.first() - 1) / LevelReport::kLevelsPerChapter;
  const int lastChapter = (frame.last() - 1) / LevelReport::kLevelsPerChapter;
  for (int chapter = firstChapter; chapter <= lastChapter; ++chapter) {
    if (chapter % 2 == 0) continue;
    // The band starts half a level early: index 1 covers 12.5 to 24.5, which puts levels 13 and 24
    // wholly inside it. The limits below cut it to the frame when the report covers part of a
    // chapter.
    const double from = chapter * LevelReport::kLevelsPerChapter + 0.5;
    const int left = std::max(kMargin, frame.X(from));
    const int right = std::min(LevelReport::kPlotWidth - kMargin, frame.X(from + LevelReport::kLevelsPerChapter));
    canvas.Fill(left, kMargin, right - left, LevelReport::kPlotHeight - 2 * kMargin, kChapterBand);
  }
  // Adding 0.05 repeatedly gathers rounding error; the small allowance keeps the line at the very
  // top from being dropped.
  for (double share = 0; share <= frame.top() + 1e-9; share += kGridStep)
    canvas.Fill(kMargin, frame.Y(share), LevelReport::kPlotWidth - 2 * kMargin, 1, kGrid);
  canvas.Fill(kMargin, kMargin, 2, LevelReport::kPlotHeight - 2 * kMargin, kAxis);
  canvas.Fill(kMargin, LevelReport::kPlotHeight - kMargin, LevelReport::kPlotWidth - 2 * kMargin, 2, kAxis);
}
}  // namespace

std::string LevelReport::Markdown() const {
  std::string text =
      "| level | rule | balls | mechanisms | outcome | difficulty (scoring share) | solve time (s) |\n"
      "|---|---|---|---|---|---|---|\n";
  for (const Row& row : rows_) {
    // An unsolved level still has figures as long as it started, since its throws were tried.
    const bool figures = row.result && row.result->started;
    text += "| " + row.level + " | " + row.facts.mode + " | " + std::to_string(row.facts.balls) + " | " +
            Joined(row.facts.mechanisms) + " | " + Outcome(row.result) + " | " +
            (figures ? Fixed(row.result->ScoringShare() * 100, 1) + "%" : "—") + " | " +
            (figures ? Fixed(row.result->wallSeconds, 1) : "—") + " |\n";
  }
  return text;
}

engine::PngCanvas LevelReport::Plot() const {
  int first = rows_.empty() ? 1 : rows_.front().number, last = first;
  // Starting from one grid step keeps the scale above zero when no throw scored or there are no
  // rows; Y divides by it.
  double top = kGridStep;
  for (const Row& row : rows_) {
    first = std::min(first, row.number);
    last = std::max(last, row.number);
    if (row.result) top = std::max(top, row.result->ScoringShare());
  }
  // Rounds up to a whole grid step, so a highest share of 0.12 gives a scale up to 0.15.
  top = std::ceil(top / kGridStep) * kGridStep;
  const PlotFrame frame(first, last, top);
  engine::PngCanvas canvas(kPlotWidth, kPlotHeight, kPaper);
  DrawBackground(canvas, frame);
  std::optional<std::pair<int, int>> previous;
  for (const Row& row : rows_) {
    const int x = frame.X(row.number);
    if (!row.result || !row.result->solved) {
      canvas.Fill(x - 2, kMargin, 5, frame.Y(0) - kMargin, kUnsolved);
      // `previous` is left alone, so the curve runs from the last solved level straight to the
      // next solved one.
      continue;
    }
    const int y = frame.Y(row.result->ScoringShare());
    if (previous) canvas.Line(previous->first, previous->second, x, y, 2, kCurve);
    previous = {x, y};
  }
  // A second pass, so that no bar or stretch of curve covers a point.
  for (const Row& row : rows_)
    if (row.result && row.result->solved)
      canvas.Fill(frame.X(row.number) - 3, frame.Y(row.result->ScoringShare()) - 3, 7, 7, kPoint);
  return canvas;
}

}  // namespace tool
