#pragma once
// Plays a skeleton's animations on tracks. Each track has what plays now (looping or once) and a
// queue of what comes after; higher tracks override the bones they key. Named events reach
// onEvent and the routines waiting on WaitForEvent; they resume on the next frame:
//
//   engine::Routine DoLaugh() {
//     co_await skeleton->WaitForEvent("cuoi");
//     SoundManager::Instance->Laugh();
//   }
//
// The pose (bone transforms and slot outlines in world space) is computed after every step, for
// the renderer to draw.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animation_stepper.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_pose.h"
#include "engine/core/behaviour.h"
#include "engine/routine/routine_signal.h"

namespace engine {

class SkeletonAnimation final : public Behaviour, public AnimationStepper {
  PARABOLA_COMPONENT(SkeletonAnimation, Behaviour)

  static constexpr int kMaxTracks = 8;

  void Visit(FieldVisitor& v) override;

  // The skeleton by name (content/skeletons/<name>.json), or one made in code.
  const std::string& skeletonName() const { return skeletonName_; }
  void SetSkeleton(std::string name);
  void SetSkeleton(std::shared_ptr<const SkeletonData> skeleton);
  const SkeletonData* skeleton() const { return skeleton_.get(); }

  // Replaces what plays on the track and empties its queue. False (after a warning) when the
  // skeleton has no such animation; the track then plays on as it was.
  bool SetAnimation(int track, std::string_view name, bool loop);
  // Queues the animation on the track: it starts `delay` seconds after what is before it
  // completes (a looping animation: at the end of its current pass). On an empty track it starts
  // after `delay` seconds.
  bool AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  void ClearTrack(int track);

  // Track 0 by name with the player's own loop flag; naming what already plays changes nothing.
  void SetAnimationName(std::string name);
  const std::string& animationName() const { return animationName_; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  // What plays on the track ("" when nothing), its time and whether it has played through once.
  std::string_view CurrentAnimation(int track) const;
  float TrackTime(int track) const;
  bool IsComplete(int track) const;

  // Awaitables for routines: the next firing of a named event, the next completion on a track.
  RoutineSignal::Awaiter WaitForEvent(std::string_view name);
  RoutineSignal::Awaiter WaitForComplete(int track);
  std::function<void(const std::string& event)> onEvent;
  std::function<void(int track, const std::string& animation)> onComplete;

  // Null until a skeleton is loaded.
  const SkeletonPose* pose() const { return pose_ ? &*pose_ : nullptr; }
  // Places the slot outlines where the object stands now (the renderer calls this before drawing,
  // so an object moved after the animation step is drawn where it is).
  void PlaceShapes();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void StepAnimation(float scaledDelta, float unscaledDelta) override;

 private:
  struct Entry {
    const SkeletonAnimationData* animation = nullptr;
    bool loop = false;
    float time = 0;   // below 0 while it waits for its delay
    float delay = 0;  // queued entries: seconds after the one before completes
    bool fresh = true;
    int completions = 0;
  };
  struct Track {
    std::optional<Entry> current;
    std::deque<Entry> queue;
    float nextStartsAt = 0;  // the current entry's time at which the queue's front starts
    uint64_t changes = 0;    // counts replacements, so an event can tell it changed the track
  };

  bool EnsureSkeleton();
  const SkeletonAnimationData* FindOrWarn(std::string_view name);
  Track* TrackOrWarn(int track);
  const Track* FindTrack(int track) const;
  float StartOfNext(const Entry& entry) const;
  void StepTrack(int index, float delta);
  void FireEvents(int index, float from, float to, bool justStarted);
  void CheckCompletion(int index, float from);
  void StartQueued(Track& track);
  void ComputePose();
  std::string Describe() const;

  std::string skeletonName_;
  std::string animationName_;
  bool loop_ = true;
  float timeScale_ = 1;

  std::shared_ptr<const SkeletonData> skeleton_;
  std::optional<SkeletonPose> pose_;
  std::vector<Track> tracks_ = std::vector<Track>(kMaxTracks);
  std::unordered_map<std::string, RoutineSignal> eventSignals_;
  std::vector<RoutineSignal> completeSignals_ = std::vector<RoutineSignal>(kMaxTracks);
  RoutineSignal neverFires_;  // what a wait on a track that does not exist waits for
};

}  // namespace engine
