#pragma once
// Game time of the current world, as the frame loop keeps it.
#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;           // scaled seconds since start
  double unscaledTime = 0;   // real seconds since start
  double fixedTime = 0;      // scaled time of the last physics step
  float deltaTime = 0;       // scaled; the fixed step inside FixedUpdate
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.f / 3.f;  // bounds the catch-up after a long frame
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static uint64_t frameCount();
};

}  // namespace engine
