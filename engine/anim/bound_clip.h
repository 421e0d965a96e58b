#pragma once
// A clip tied to the objects its curves drive, found once by path under the animator's object.
// A path that names nothing is reported once and its curve skipped; a target destroyed later is
// skipped quietly.
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/ref.h"

namespace engine {

class Transform;

class BoundClip {
 public:
  // `owner` names the animator in messages ("Popup (Animator, PopupClose.json)").
  BoundClip(const AnimationClip& clip, Transform& root, const std::string& owner);

  // Sets every driven property to its value at `time` seconds into the clip.
  void Apply(float time) const;
  const AnimationClip& clip() const { return *clip_; }

 private:
  struct Target {
    const ClipCurve* curve;
    Ref<Transform> transform;
    // Colour curves: the tinted components; alpha curves: each with the alpha it had when bound.
    std::vector<std::pair<Ref<Component>, float>> tints;
  };

  static void ApplyCurve(const Target& target, float time);

  const AnimationClip* clip_;
  std::vector<Target> targets_;
};

}  // namespace engine
