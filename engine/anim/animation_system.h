#pragma once
// Moves the world's animators and skeletons each frame (after Update and the routines, beside the
// tweens), and keeps the controllers and skeletons read so far, by name: "PopupClose" is
// content/animators/PopupClose.json, "stickman" content/skeletons/stickman.json. A file that
// cannot be used is reported once and then reads as null.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/world_system.h"

namespace engine {

class AnimationStepper;
class AnimatorController;
class SkeletonData;
class World;

class AnimationSystem final : public WorldSystem {
 public:
  AnimationSystem();
  explicit AnimationSystem(std::filesystem::path contentDir);

  static AnimationSystem& Of(World& world);

  std::shared_ptr<const AnimatorController> Controller(const std::string& name);
  std::shared_ptr<const SkeletonData> Skeleton(const std::string& name);

  void Add(AnimationStepper* stepper);
  void Remove(AnimationStepper* stepper);

  void AfterUpdate(float scaledDelta) override;

 private:
  std::filesystem::path contentDir_;
  std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
  std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
  std::vector<AnimationStepper*> steppers_;  // null where one left during a step
  bool stepping_ = false;
};

}  // namespace engine
