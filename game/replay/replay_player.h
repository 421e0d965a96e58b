#pragma once
// Plays a replay's steps as input, frame by frame: presses, drags and releases become pointer
// events at screen positions (world positions go through the main camera), clicks press and
// release at the centre of a control found by its object path, and the back key, focus and
// wall-clock steps act in their frame. Waits are counted in frames of 1/60 s.
#include <string>

#include <glm/vec2.hpp>

#include "game/replay/replay.h"

namespace engine {
class World;
}

namespace game {

class ReplayPlayer {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  ReplayPlayer(Replay replay, std::string source);

  // Puts this frame's input in the queue; call before every frame. Returns false, with
  // error() set, when a step cannot be played (a click on a path that names no control).
  bool BeforeFrame(engine::World& world);
  bool finished() const { return step_ >= replay_.steps.size(); }
  // Frames the whole replay takes, for runs that must know it up front.
  int TotalFrames() const;
  const std::string& error() const { return error_; }
  const Replay& replay() const { return replay_; }

  // Seconds a step takes, in whole frames.
  static int FramesOf(const ReplayStep& step);

 private:
  bool PlayStepFrame(engine::World& world, const ReplayStep& step, int frame);
  bool Click(engine::World& world, const std::string& path, int frame);
  void Fail(const std::string& what);

  Replay replay_;
  std::string source_;
  size_t step_ = 0;
  int frameInStep_ = 0;
  std::string error_;
  glm::vec2 clickedAt_{0};  // where the current click pressed
};

}  // namespace game
