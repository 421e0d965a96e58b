// The solver's speed: simulated seconds of the real round per second of wall-clock time, on one
// core, while it solves a level of the shipped content (goal: at least 1000 times real time).
//
//   ./build/bin/bench_solver                         # Normal/Level 1
//   PARABOLA_BENCH_LEVEL="Normal/Level 5" ./build/bin/bench_solver
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "tools/parabola_tool/level_solver.h"

namespace {

std::string BenchLevel() {
  const char* level = std::getenv("PARABOLA_BENCH_LEVEL");
  return level && *level ? level : "Normal/Level 1";
}

void BM_SolveLevel(benchmark::State& state) {
  engine::SetLogThreshold(engine::LogLevel::Error);
  const std::string level = BenchLevel();
  double simulated = 0;
  for (auto _ : state) {
    const tool::SolveResult result = tool::LevelSolver(level).Solve();
    if (!result.started) {
      state.SkipWithError((level + " does not start").c_str());
      return;
    }
    simulated += result.simulatedSeconds;
    state.counters["throws"] = result.triedThrows;
  }
  state.SetLabel(level);
  state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveLevel)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
