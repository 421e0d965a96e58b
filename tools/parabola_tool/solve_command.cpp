/*
 * Checks the whole command line first, then solves each level as a task on one shared pool and
 * prints the outcomes in the order given. A task hands back plain text: a result as a JSON line,
 * or a message when its replay could not be written. SolveLevels tells the two apart by whether
 * the text parses, so a message must never be a valid result line. The same pool also serves the
 * throws inside each level.
 */
#include "tools/parabola_tool/solve_command.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "game/replay/session.h"
#include "tools/parabola_tool/level_solver.h"
#include "tools/parabola_tool/task_pool.h"

namespace tool {
namespace {
constexpr const char* kUsage = "usage: parabola-tool solve NAME... [--replay-out DIR] [--jobs N]\n";

struct SolveOptions {
  std::vector<std::string> levels;
  std::filesystem::path replayOut;
  // hardware_concurrency may return 0 when the count is not known; the maximum turns that into one
  // thread.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

bool ParseJobs(const std::string& text, int& jobs) {
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, jobs);
  // The number must fill the whole text: "4x" stops before the end and is refused, as are "0" and
  // an empty value.
  return ec == std::errc() && stop == end && jobs >= 1;
}

// The lists whose levels end in a win: the normal levels and the timed challenges (the endless
// climb has no goal to reach).
bool IsSolvableLevel(const std::string& name) {
  const auto parsed = game::Session::ParseLevelName(name);
  return parsed && parsed->first != game::GameModeNew::Endless;
}

std::optional<SolveOptions> Parse(const std::vector<std::string>& args, std::ostream& err) {
  SolveOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option that comes last has no value, so it misses its own branch and ends up with the
    // unknown ones.
    const bool hasValue = i + 1 < args.size();
    if (arg == "--replay-out" && hasValue) {
      options.replayOut = args[++i];
    } else if (arg == "--jobs" && hasValue) {
      if (!ParseJobs(args[++i], options.jobs)) {
        err << "parabola-tool solve: --jobs takes a whole number of at least 1, not '" << args[i] << "'\n";
        return std::nullopt;
      }
    } else if (arg.starts_with("--")) {
      err << "parabola-tool solve: unknown option '" << arg << "'\n" << kUsage;
      return std::nullopt;
    } else if (!IsSolvableLevel(arg)) {
      err << "parabola-tool solve: '" << arg << "' is not a level with a goal, such as \"Normal/Level 3\" or \"TimeLimit/Level 1\"\n";
      return std::nullopt;
    } else {
      options.levels.push_back(arg);
    }
  }
  if (options.levels.empty()) {
    err << kUsage;
    return std::nullopt;
  }
  return options;
}

bool WriteReplay(const SolveResult& result, const std::filesystem::path& folder) {
  std::error_code error;
  // The error is not looked at here: a folder that could not be made shows up as a file that does
  // not open, which the return value reports.
  std::filesystem::create_directories(folder, error);
  std::ofstream file(folder / SolveCommand::ReplayFileName(result.level), std::ios::binary | std::ios::trunc);
  file << result.replay.ToJson() << '\n';
  return static_cast<bool>(file);
}

// One level's task: its throws go back to the pool.
std::string SolveOne(const std::string& level, const std::filesystem::path& replayOut, TaskPool& pool) {
  const SolveResult result = LevelSolver(level, SearchGrid{}, &pool).Solve();
  // A failed write replaces the result line, so the level counts as failed even though it was
  // solved. Unsolved levels write no replay.
  if (result.solved && !replayOut.empty() && !WriteReplay(result, replayOut))
    return "replay: " + (replayOut / SolveCommand::ReplayFileName(level)).string() + " could not be written\n";
  return result.ToJsonLine();
}
}  // namespace

std::string SolveCommand::ReplayFileName(const std::string& level) {
  std::string name = level;
  for (char& c : name)
    if (c == '/') c = '-';
  return name + ".json";
}

// The JSON line leaves the replay out, so the results returned here carry an empty one; that is
// why the file is written inside the task, where the solver's own result is still at hand.
std::vector<SolveCommand::Solved> SolveCommand::SolveLevels(const std::vector<std::string>& levels, int jobs,
                                                         const std::filesystem::path& replayOut) {
  TaskPool pool(jobs);
  // Sized before any task starts, so each task writes only its own element and the strings never
  // move. The references the tasks capture stay valid because Run returns after the last task has
  // ended.
  std::vector<std::string> outputs(levels.size());
  std::vector<TaskPool::Task> tasks;
  for (size_t i = 0; i < outputs.size(); ++i)
    tasks.push_back([&, i] { outputs[i] = SolveOne(levels[i], replayOut, pool); });
  const std::vector<bool> failed = pool.Run(tasks);
  std::vector<Solved> solved(levels.size());
  for (size_t i = 0; i < outputs.size(); ++i) {
    solved[i].result = SolveResult::FromJsonLine(outputs[i]);
    if (solved[i].result) continue;
    // A task that threw left its text empty, so it gets a fixed reason. Line ends are stripped
    // because Run prints the reason inside parentheses.
    solved[i].failure = failed[i] ? "it stopped with an error" : outputs[i];
    while (solved[i].failure.ends_with('\n')) solved[i].failure.pop_back();
  }
  return solved;
}

int SolveCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<SolveOptions> options = Parse(args, err);
  if (!options) return 2;
  const std::vector<Solved> results = SolveLevels(options->levels, options->jobs, options->replayOut);
  int solved = 0;
  for (size_t i = 0; i < results.size(); ++i) {
    if (!results[i].result) {
      out << options->levels[i] << ": the solver failed (" << results[i].failure << ")\n";
      continue;
    }
    out << results[i].result->Describe() << '\n';
    if (results[i].result->solved) ++solved;
  }
  out << solved << " of " << results.size() << " levels solved\n";
  // Parse refuses an empty list, so 0 here means that at least one level was asked for and all
  // were solved; 3 of 4 gives 1.
  return solved == static_cast<int>(results.size()) ? 0 : 1;
}

}  // namespace tool
