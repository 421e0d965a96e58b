#pragma once
// Something the animation system moves on each frame: animators and skeleton players.
namespace engine {

class AnimationStepper {
 public:
  virtual ~AnimationStepper() = default;
  // Called once per frame after Update and the routines, with the frame's scaled and real time.
  virtual void StepAnimation(float scaledDelta, float unscaledDelta) = 0;
};

}  // namespace engine
