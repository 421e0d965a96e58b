#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animation_stepper.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/shared_file_cache.h"
#include "engine/core/world.h"
#include "engine/core/log.h"
#include "engine/data/content_files.h"
#include "engine/platform/content_dir.h"

namespace engine {

AnimationSystem::AnimationSystem() : AnimationSystem(ContentDir()) {}

AnimationSystem::AnimationSystem(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

AnimationSystem& AnimationSystem::Of(World& world) { return *world.GetOrAddSystem<AnimationSystem>(); }

namespace {
// Controllers and skeletons are read-only once loaded: every world of the process shares them.
template <class T>
std::shared_ptr<const T> LoadShared(const std::filesystem::path& file) {
  static SharedFileCache<T> loaded;
  return loaded.Get(file, [&file] { return T::Load(file); });
}

// A name from content must not reach outside its folder ("../../secrets" is refused, not read).
template <class T>
std::shared_ptr<const T> LoadNamed(const std::filesystem::path& contentDir, const char* folder, const std::string& name) {
  if (!IsSafeResourceName(name)) {
    LogWarning(std::string(folder) + ": '" + name + "' is not a name inside content/" + folder + "; nothing is loaded");
    return nullptr;
  }
  return LoadShared<T>(contentDir / folder / (name + ".json"));
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimationSystem::Controller(const std::string& name) {
  auto it = controllers_.find(name);
  if (it == controllers_.end())
    it = controllers_.emplace(name, LoadNamed<AnimatorController>(contentDir_, "animators", name)).first;
  return it->second;
}

std::shared_ptr<const SkeletonData> AnimationSystem::Skeleton(const std::string& name) {
  auto it = skeletons_.find(name);
  if (it == skeletons_.end())
    it = skeletons_.emplace(name, LoadNamed<SkeletonData>(contentDir_, "skeletons", name)).first;
  return it->second;
}

void AnimationSystem::Add(AnimationStepper* stepper) {
  if (std::find(steppers_.begin(), steppers_.end(), stepper) == steppers_.end()) steppers_.push_back(stepper);
}

void AnimationSystem::Remove(AnimationStepper* stepper) {
  auto it = std::find(steppers_.begin(), steppers_.end(), stepper);
  if (it == steppers_.end()) return;
  if (stepping_) {
    *it = nullptr;  // compacted after the step, so the loop's indices stay right
  } else {
    steppers_.erase(it);
  }
}

void AnimationSystem::AfterUpdate(float scaledDelta) {
  World* world = World::Current();
  const float unscaledDelta = world ? world->time().unscaledDeltaTime : scaledDelta;
  stepping_ = true;
  // Steppers added during the step (an event that enables another animator) start next frame.
  const size_t count = steppers_.size();
  for (size_t i = 0; i < count; ++i)
    if (AnimationStepper* stepper = steppers_[i]) stepper->StepAnimation(scaledDelta, unscaledDelta);
  stepping_ = false;
  std::erase(steppers_, nullptr);
}

}  // namespace engine
