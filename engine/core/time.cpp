/*
 * Answers questions about time from the current world's clock, looked up afresh on each call.
 * Inside a physics step, time and delta come from the fixed clock. Only the time scale can be set
 * here.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine {
namespace {
TimeState& State() {
  static TimeState detached;  // answers when no world exists (tools before start-up)
  World* w = World::Current();
  return w ? w->time() : detached;
}
}  // namespace

float Time::time() { return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time); }
float Time::deltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::timeScale() { return State().timeScale; }
// A negative scale becomes 0, which stops scaled time while unscaled time runs on.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
uint64_t Time::frameCount() { return State().frameCount; }

}  // namespace engine
