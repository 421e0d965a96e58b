#pragma once
// Steps the frames of a world without a window or a clock: what tests, replays and the tools use
// to drive the game. Every frame gets the same delta unless it is changed.
#include <cstdint>

#include "engine/core/world.h"

namespace engine {

class Runner {
 public:
  static constexpr float kDefaultDelta = 1.f / 60.f;

  explicit Runner(World& world, float deltaSeconds = kDefaultDelta);

  World& world() const { return world_; }
  float delta() const { return delta_; }
  // A negative or non-finite delta is refused with a warning; the previous one is kept.
  void SetDelta(float deltaSeconds);
  uint64_t framesRun() const { return framesRun_; }

  void Step();
  void Run(int frames);
  // Frames until `seconds` of real time have passed (at least one frame for any positive span).
  void RunFor(double seconds);
  // Frames until `done()` holds after a frame, at most `maxFrames`. True when it held.
  template <class Pred>
  bool RunUntil(Pred&& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      if (done()) return true;
    }
    return false;
  }

 private:
  World& world_;
  float delta_;
  uint64_t framesRun_ = 0;
};

}  // namespace engine
