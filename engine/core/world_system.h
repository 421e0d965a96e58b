#pragma once
// A subsystem that plugs into the frame of a World (physics, tweens, animation, rendering, UI
// events). Each hook is called at its place in the frame, systems in the order they were added.
namespace engine {

class World;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // First thing in a frame: input and UI events.
  virtual void BeginFrame() {}
  // After every FixedUpdate pass: the world step and its buffered callbacks.
  virtual void FixedStep(float) {}
  // After Update and the routine pass: tweens, animators.
  virtual void AfterUpdate(float) {}
  // After LateUpdate.
  virtual void Render() {}
  // Systems sorted by this ascending within each hook (default 0).
  virtual int order() const { return 0; }
};

}  // namespace engine
