#pragma once
// Tweens for game code: each call starts a tween on the current world and returns its handle,
// which sets it up fluently.
//
//   Tween::Scale(transform, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
//   Tween::Move(transform, target, 0.5f).OnComplete([this] { Land(); });
//   Tween::KillAll(transform);
//
// Values are read from the target when the tween starts (after its delay). The default ease is
// OutQuad. A tween dies with its target.
#include <concepts>
#include <span>

#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/color_target.h"
#include "engine/core/component.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Object;
class Transform;

class Tween {
 public:
  // Local scale.
  static TweenHandle Scale(Transform* target, const glm::vec3& to, float seconds);
  static TweenHandle Scale(Transform* target, float uniform, float seconds);
  // World position.
  static TweenHandle Move(Transform* target, const glm::vec3& to, float seconds);
  // One axis of the local position; the other two are left to whatever else moves them.
  static TweenHandle LocalMoveX(Transform* target, float to, float seconds);
  static TweenHandle LocalMoveY(Transform* target, float to, float seconds);

  // The tint of a sprite, image or text (any component that is a ColorTarget).
  template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, ColorTarget>
  static TweenHandle Color(T* target, const engine::Color& to, float seconds) {
    return StartColor(target, target, to, seconds, false);
  }
  // Only the alpha of the tint.
  template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, ColorTarget>
  static TweenHandle Fade(T* target, float alpha, float seconds) {
    return StartColor(target, target, engine::Color{0, 0, 0, alpha}, seconds, true);
  }

  // Along a path in world space from the target's position through `waypoints` (for a cubic
  // Bézier path: control, control, anchor per segment). See TweenHandle for closing the path,
  // its resolution and the look-ahead.
  static TweenHandle Path(Transform* target, std::span<const glm::vec3> waypoints, float seconds,
                          PathType type = PathType::CatmullRom);

  static void Kill(TweenHandle handle, bool complete = false);
  // Every tween on `target` (a component, or a game object for all of its components' tweens).
  // Returns how many were killed.
  static int KillAll(const Object* target, bool complete = false);

 private:
  static TweenHandle StartColor(Component* target, ColorTarget* tint, const engine::Color& to, float seconds,
                                bool alphaOnly);
  static TweenHandle StartLocalMove(Transform* target, int axis, float to, float seconds);
};

}  // namespace engine
