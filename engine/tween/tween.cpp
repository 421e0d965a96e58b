/*
 * Turns each static call into a record in the current world's tween manager. Begin checks the
 * target and the world and has the manager make a record with default settings; the caller then
 * fills in the end values for its kind. Nothing moves here: start values are read and applied
 * later, in the manager's update. When a check fails a message is logged and an empty handle comes
 * back, on which the fluent setters do nothing.
 */
#include "engine/tween/tween.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// The record pointer points into the manager's vector, so it is good only until the next tween is
// made. Fill it in at once and hand out just the handle.
struct Started {
  TweenHandle handle;
  TweenRecord* record = nullptr;  // null when nothing was started
};

// A new tween on the current world, or nothing (with a message) when there is nothing to tween.
Started Begin(TweenKind kind, Component* target, float seconds, const char* what) {
  if (!target) {
    LogWarning(std::string("Tween::") + what + ": no target");
    return {};
  }
  World* world = World::Current();
  if (!world) {
    LogWarning(std::string("Tween::") + what + ": no world to run in");
    return {};
  }
  TweenManager& manager = TweenManager::Of(*world);
  const TweenHandle handle = manager.Create(kind, target, seconds);
  return {handle, manager.Find(handle)};
}

Started BeginVector(TweenKind kind, Transform* target, const glm::vec3& to, float seconds, const char* what) {
  Started s = Begin(kind, target, seconds, what);
  // A failed Begin has already logged its reason, so only the write is skipped and the empty
  // handle passes through.
  if (s.record) s.record->to = to;
  return s;
}

}  // namespace

TweenHandle Tween::Scale(Transform* target, const glm::vec3& to, float seconds) {
  return BeginVector(TweenKind::Scale, target, to, seconds, "Scale").handle;
}

TweenHandle Tween::Scale(Transform* target, float uniform, float seconds) {
  return Scale(target, glm::vec3(uniform), seconds);
}

TweenHandle Tween::Move(Transform* target, const glm::vec3& to, float seconds) {
  return BeginVector(TweenKind::Move, target, to, seconds, "Move").handle;
}

TweenHandle Tween::LocalMoveX(Transform* target, float to, float seconds) { return StartLocalMove(target, 0, to, seconds); }
TweenHandle Tween::LocalMoveY(Transform* target, float to, float seconds) { return StartLocalMove(target, 1, to, seconds); }

TweenHandle Tween::StartLocalMove(Transform* target, int axis, float to, float seconds) {
  glm::vec3 value(0);
  // Only this component is read when the tween is applied; the zeros in the other two never reach
  // the target.
  value[axis] = to;
  Started s = BeginVector(TweenKind::LocalMoveAxis, target, value, seconds, "LocalMove");
  if (s.record) s.record->axis = axis;
  return s.handle;
}

TweenHandle Tween::StartColor(Component* target, ColorTarget* tint, const engine::Color& to, float seconds,
                              bool alphaOnly) {
  Started s = Begin(alphaOnly ? TweenKind::Fade : TweenKind::Color, target, seconds, alphaOnly ? "Fade" : "Color");
  if (s.record) {
    // The same object as the target, seen through its other base; the manager checks that the
    // target still lives before it uses this pointer.
    s.record->colorTarget = tint;
    s.record->toColor = to;
  }
  return s.handle;
}

TweenHandle Tween::Path(Transform* target, std::span<const glm::vec3> waypoints, float seconds, PathType type) {
  Started s = Begin(TweenKind::Path, target, seconds, "Path");
  if (!s.record) return {};
  // The target's own position supplies the first anchor at start, so a segment takes three
  // waypoints, not four. Seven waypoints make two segments with 7 % 3 = 1 left over.
  if (type == PathType::CubicBezier && waypoints.size() % 3 != 0)
    LogWarning("Tween::Path on '" + target->gameObject()->name() + "': a Bezier path takes control, control, " +
               "anchor per segment; the last " + std::to_string(waypoints.size() % 3) + " point(s) are left out");
  s.record->pathType = type;
  // Copied, so the caller's span need not outlive this call.
  s.record->waypoints.assign(waypoints.begin(), waypoints.end());
  return s.handle;
}

void Tween::Kill(TweenHandle handle, bool complete) { handle.Kill(complete); }

int Tween::KillAll(const Object* target, bool complete) {
  // Looks the manager up without adding one: a world that has none has no tweens to kill.
  TweenManager* manager = TweenManager::Current();
  return manager ? manager->KillAll(target, complete) : 0;
}

}  // namespace engine
