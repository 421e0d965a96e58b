#pragma once
// Measures real time in milliseconds since it was started. It reads the world's unscaled time,
// which follows the real clock in live runs and the frame deltas in headless runs and replays,
// so a replay measures exactly what the recorded session measured.
#include <cstdint>

namespace engine {

class Stopwatch {
 public:
  void Start();
  void Stop();
  bool isRunning() const { return running_; }
  // Milliseconds between Start and now (or Stop); 0 when never started.
  int64_t ElapsedMilliseconds() const;

 private:
  double startedAt_ = 0;
  double stoppedAt_ = 0;
  bool running_ = false;
};

}  // namespace engine
