/*
 * Solves a set of levels and writes a table and a plot of the results into one folder. Parse turns
 * the arguments into level names, an output folder and a thread count, and nothing is solved
 * unless all of them are usable. BuildReport then solves the levels together and joins each result
 * with the facts read from the level. Run writes both files and counts the wins, and its exit
 * status covers the writing as well as the solving.
 */
#include "tools/parabola_tool/report_command.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/platform/content_dir.h"
#include "game/replay/session.h"
#include "tools/parabola_tool/level_report.h"
#include "tools/parabola_tool/solve_command.h"

namespace tool {
namespace {
constexpr const char* kUsage = "usage: parabola-tool report LIST|NAME... --out DIR [--jobs N]   (LIST: Normal)\n";

struct ReportOptions {
  std::vector<std::string> levels;
  std::filesystem::path out;
  // hardware_concurrency may return 0 when the count is unknown; the max keeps at least one job.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Nothing for a name that does not parse or that belongs to another mode, so it serves both as a
// test and as the source of the row's number.
std::optional<int> NormalLevelNumber(const std::string& name) {
  const auto parsed = game::Session::ParseLevelName(name);
  if (!parsed || parsed->first != game::GameModeNew::Normal) return std::nullopt;
  return parsed->second;
}

// Appends, so lists and single names can be mixed. A level named twice, or named beside "Normal",
// is kept twice and gets two rows.
bool AddLevels(const std::string& arg, ReportOptions& options, std::ostream& err) {
  if (arg == "Normal") {
    const std::vector<std::string> all = ReportCommand::NormalLevels();
    options.levels.insert(options.levels.end(), all.begin(), all.end());
    return true;
  }
  if (NormalLevelNumber(arg)) {
    options.levels.push_back(arg);
    return true;
  }
  err << "parabola-tool report: '" << arg << "' is neither the list \"Normal\" nor a level such as \"Normal/Level 3\"\n";
  return false;
}

std::optional<ReportOptions> Parse(const std::vector<std::string>& args, std::ostream& err) {
  ReportOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    // With `--out` or `--jobs` as the last argument there is no value to take, and it falls
    // through to the unknown option message.
    if (arg == "--out" && hasValue) {
      options.out = args[++i];
    } else if (arg == "--jobs" && hasValue) {
      const std::optional<int> jobs = WholeNumber(args[++i]);
      if (!jobs || *jobs < 1) {
        err << "parabola-tool report: --jobs takes a whole number of at least 1, not '" << args[i] << "'\n";
        return std::nullopt;
      }
      options.jobs = *jobs;
    } else if (arg.starts_with("--")) {
      err << "parabola-tool report: unknown option '" << arg << "'\n" << kUsage;
      return std::nullopt;
    } else if (!AddLevels(arg, options, err)) {
      return std::nullopt;
    }
  }
  // Checked after the loop because options and names may come in any order. An empty level list
  // can also come from "Normal" itself, when its folder is missing or holds no level files.
  if (options.levels.empty() || options.out.empty()) {
    err << (options.out.empty() ? "" : "parabola-tool report: the list holds no levels\n") << kUsage;
    return std::nullopt;
  }
  return options;
}

LevelReport BuildReport(const ReportOptions& options, std::ostream& err) {
  // Results are matched to names by position, so solved[i] must belong to options.levels[i].
  const std::vector<SolveCommand::Solved> solved = SolveCommand::SolveLevels(options.levels, options.jobs, {});
  LevelReport report;
  for (size_t i = 0; i < options.levels.size(); ++i) {
    LevelReport::Row row{options.levels[i], NormalLevelNumber(options.levels[i]).value_or(0), {}, solved[i].result};
    std::string error;
    // A level whose facts cannot be read still gets its row, with default facts, so the report has
    // one row for each level asked for.
    if (const std::optional<LevelFacts> facts = LevelFacts::OfLevel(options.levels[i], error))
      row.facts = *facts;
    else
      err << "parabola-tool report: " << error << '\n';
    if (!solved[i].result) err << "parabola-tool report: " << row.level << ": " << solved[i].failure << '\n';
    report.Add(std::move(row));
  }
  return report;
}

bool WriteText(const std::filesystem::path& file, const std::string& text, std::ostream& err) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
  // The flush pushes buffered text out, so a full disk shows here. A file that could not be opened
  // fails here too, because the stream is already in a failed state.
  if (stream.flush()) return true;
  err << "parabola-tool report: " << file.string() << ": cannot be written\n";
  return false;
}
}  // namespace

// Collects the numbers first and builds the names afterwards, because sorting names as text would
// put "Level 10" before "Level 2".
std::vector<std::string> ReportCommand::NormalLevels() {
  std::vector<int> numbers;
  std::error_code error;
  // With the error code a missing folder yields an empty list instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(engine::ContentDir() / "levels" / "Normal", error)) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".json" || !name.starts_with("Level ")) continue;
    // "Level " is six characters, so "Level 12" leaves "12". A stem such as "Level 3 old" is
    // passed over because its rest is not a whole number.
    if (const std::optional<int> number = WholeNumber(name.substr(6)); number && *number > 0) numbers.push_back(*number);
  }
  std::sort(numbers.begin(), numbers.end());
  std::vector<std::string> levels;
  for (int number : numbers) levels.push_back("Normal/Level " + std::to_string(number));
  return levels;
}

int ReportCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<ReportOptions> options = Parse(args, err);
  if (!options) return 2;
  const LevelReport report = BuildReport(*options, err);
  std::error_code error;
  // The error is not examined here; if the folder is absent, the table cannot be opened and
  // WriteText reports it.
  std::filesystem::create_directories(options->out, error);
  const std::filesystem::path table = options->out / "levels.md", plot = options->out / "difficulty.png";
  bool written = WriteText(table, report.Markdown(), err);
  std::string plotError;
  // Tried even when the table failed, so one run reports both problems.
  if (!report.SavePlot(plot, plotError)) {
    err << "parabola-tool report: " << plotError << '\n';
    written = false;
  }
  // A row may have no result at all when solving failed, so that is tested before `solved` is
  // read.
  const auto solved = std::count_if(report.rows().begin(), report.rows().end(),
                                    [](const LevelReport::Row& row) { return row.result && row.result->solved; });
  out << solved << " of " << report.rows().size() << " levels solved; table in " << table.string() << ", plot in "
      << plot.string() << '\n';
  // Two wins out of three levels give 1 even when both files were written.
  return written && solved == static_cast<long>(report.rows().size()) ? 0 : 1;
}

}  // namespace tool
