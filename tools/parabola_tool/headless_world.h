#pragma once
// A world with the systems a headless run of the desktop program has that move the game
// (pointer events, animators, audio on the null backend), so that a throw the solver plays here
// plays the same when `parabola --headless --replay` plays it. Drawing is left out: it only
// makes pixels, and it would cost the solver most of its time.
#include "engine/core/world.h"

namespace tool {

class HeadlessWorld {
 public:
  HeadlessWorld();
  engine::World& world() { return world_; }

 private:
  engine::World world_;
};

}  // namespace tool
