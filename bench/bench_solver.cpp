// The solver's speed while it solves a level of the shipped content: simulated seconds of the
// real round per second of wall-clock time (goal: at least 1000 times real time on one core), and
// throws tried per second per core, on one core and with the throws spread over threads of one
// process (each throw in a world of its own, as `parabola-tool solve` plays them).
//
//   ./build/bin/bench_solver                         # Normal/Level 1
//   PARABOLA_BENCH_LEVEL="Normal/Level 5" ./build/bin/bench_solver
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "tools/parabola_tool/level_solver.h"
#include "tools/parabola_tool/task_pool.h"

namespace {

std::string BenchLevel() {
  const char* level = std::getenv("PARABOLA_BENCH_LEVEL");
  return level && *level ? level : "Normal/Level 1";
}

// range(0): the threads the throws are played on; 1 plays them on the benchmark's own thread.
void BM_SolveLevel(benchmark::State& state) {
  engine::SetLogThreshold(engine::LogLevel::Error);
  const std::string level = BenchLevel();
  const int threads = static_cast<int>(state.range(0));
  const auto pool = threads > 1 ? std::make_unique<tool::TaskPool>(threads) : nullptr;
  double simulated = 0;
  double throws = 0;
  for (auto _ : state) {
    const tool::SolveResult result = tool::LevelSolver(level, tool::SearchGrid{}, pool.get()).Solve();
    if (!result.started) {
      state.SkipWithError((level + " does not start").c_str());
      return;
    }
    simulated += result.simulatedSeconds;
    throws += result.triedThrows;
    state.counters["throws"] = result.triedThrows;
  }
  state.SetLabel(level);
  state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["throws_per_s_per_core"] = benchmark::Counter(throws / threads, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveLevel)->ArgName("threads")->Arg(1)->Arg(4)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
