#pragma once
// The report over a list of levels: for each, the mechanisms it uses, the balls it offers, the
// solver's difficulty figure (the share of tried throws that score; lower is harder) and the
// time the solver took; written as a Markdown table and as a plot of the figure against the level
// number.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/png_canvas.h"
#include "tools/parabola_tool/level_facts.h"
#include "tools/parabola_tool/solve_result.h"

namespace tool {

class LevelReport {
 public:
  struct Row {
    std::string level;  // "Normal/Level 7"
    int number = 0;     // 7
    LevelFacts facts;
    std::optional<SolveResult> result;  // nothing when the solver gave no result
  };

  static constexpr int kPlotWidth = 1800;
  static constexpr int kPlotHeight = 600;
  static constexpr int kLevelsPerChapter = 12;

  void Add(Row row) { rows_.push_back(std::move(row)); }
  const std::vector<Row>& rows() const { return rows_; }

  std::string Markdown() const;
  // Levels along the bottom (a light band for every other chapter), the figure up the side (a
  // line every 5 %); each solved level is a blue point, each unsolved one a red bar to the top.
  engine::PngCanvas Plot() const;
  bool SavePlot(const std::filesystem::path& out, std::string& error) const { return Plot().Save(out, error); }

 private:
  std::vector<Row> rows_;
};

}  // namespace tool
