/*
 * Advances up to eight tracks of animations and turns them into one pose. Each step moves a
 * track's time, fires the events it crossed, reports completion and then starts a queued entry
 * that is due; the pose is rebuilt once after all tracks. Callbacks may replace a track or the
 * whole skeleton in the middle of a step, so each track's change counter and the skeleton pointer
 * are compared again after they run. The skeleton is loaded by name on first need, through
 * EnsureSkeleton.
 */
#include "engine/anim/skeleton_animation.h"

#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/anim/crossed_events.h"
#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

PARABOLA_REGISTER_COMPONENT(SkeletonAnimation)

void SkeletonAnimation::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("skeleton", skeletonName_);
  v.Field("animationName", animationName_);
  v.Field("loop", loop_);
  v.Field("timeScale", timeScale_);
}

void SkeletonAnimation::SetSkeleton(std::string name) {
  skeletonName_ = std::move(name);
  skeleton_.reset();
  pose_.reset();
  // Without an object there is no world to load from, so loading waits until a later call reaches
  // EnsureSkeleton.
  if (gameObject()) EnsureSkeleton();
}

void SkeletonAnimation::SetSkeleton(std::shared_ptr<const SkeletonData> skeleton) {
  skeletonName_.clear();
  skeleton_ = std::move(skeleton);
  tracks_.assign(kMaxTracks, Track{});
  pose_.reset();
  if (skeleton_) pose_.emplace(*skeleton_);
  ComputePose();
}

bool SkeletonAnimation::EnsureSkeleton() {
  if (skeleton_) return true;
  if (skeletonName_.empty() || !gameObject()) return false;
  skeleton_ = AnimationSystem::Of(*gameObject()->world()).Skeleton(skeletonName_);
  // Entries point at animations inside a skeleton, so the tracks start empty with a new one. This
  // happens on a failed load too, and the next call then tries again.
  tracks_.assign(kMaxTracks, Track{});
  if (!skeleton_) return false;
  pose_.emplace(*skeleton_);
  ComputePose();
  return true;
}

std::string SkeletonAnimation::Describe() const {
  return "'" + (gameObject() ? gameObject()->name() : std::string()) + "' (SkeletonAnimation" +
         (skeleton_ ? ", " + skeleton_->file() : std::string()) + ")";
}

const SkeletonAnimationData* SkeletonAnimation::FindOrWarn(std::string_view name) {
  if (!EnsureSkeleton()) return nullptr;
  const SkeletonAnimationData* animation = skeleton_->FindAnimation(name);
  if (!animation) LogWarning(Describe() + " has no animation '" + std::string(name) + "'");
  return animation;
}

SkeletonAnimation::Track* SkeletonAnimation::TrackOrWarn(int track) {
  if (track >= 0 && track < kMaxTracks) return &tracks_[size_t(track)];
  LogWarning(Describe() + ": track " + std::to_string(track) + " is not between 0 and " +
             std::to_string(kMaxTracks - 1));
  return nullptr;
}

const SkeletonAnimation::Track* SkeletonAnimation::FindTrack(int track) const {
  return track >= 0 && size_t(track) < tracks_.size() ? &tracks_[size_t(track)] : nullptr;
}

float SkeletonAnimation::StartOfNext(const Entry& entry) const {
  const float length = entry.animation->length;
  if (length <= 0) return 0;
  return entry.loop ? (std::floor(std::max(entry.time, 0.f) / length) + 1) * length : length;
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  // Both lookups come before any change, so a bad name or track leaves what is playing untouched.
  const SkeletonAnimationData* animation = FindOrWarn(name);
  Track* t = animation ? TrackOrWarn(track) : nullptr;
  if (!t) return false;
  t->current = Entry{animation, loop};
  t->queue.clear();
  ++t->changes;
  if (track == 0) animationName_ = animation->name;
  ComputePose();
  return true;
}

bool SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  const SkeletonAnimationData* animation = FindOrWarn(name);
  Track* t = animation ? TrackOrWarn(track) : nullptr;
  if (!t) return false;
  Entry entry{animation, loop, 0, std::max(delay, 0.f)};
  if (!t->current) {
    // A delay is a negative start time: with 0.5 the entry begins at -0.5 and neither fires events
    // nor poses bones until its time reaches zero.
    entry.time = -entry.delay;
    t->current = entry;
    ++t->changes;
    if (track == 0) animationName_ = animation->name;
    return true;
  }
  // nextStartsAt belongs to the front of the queue alone. Entries further back get theirs in
  // StartQueued, once the one before them is playing.
  if (t->queue.empty()) t->nextStartsAt = StartOfNext(*t->current) + entry.delay;
  t->queue.push_back(entry);
  return true;
}

void SkeletonAnimation::ClearTrack(int track) {
  if (Track* t = TrackOrWarn(track)) {
    *t = Track{std::nullopt, {}, 0, t->changes + 1};
    if (track == 0) animationName_.clear();
    ComputePose();
  }
}

void SkeletonAnimation::SetAnimationName(std::string name) {
  if (EnsureSkeleton() && CurrentAnimation(0) == name) return;
  // The name is kept even when nothing can play yet; Awake starts it later if track 0 is still
  // empty.
  animationName_ = name;
  if (gameObject() && !name.empty()) SetAnimation(0, name, loop_);
}

std::string_view SkeletonAnimation::CurrentAnimation(int track) const {
  const Track* t = FindTrack(track);
  return t && t->current ? std::string_view(t->current->animation->name) : std::string_view();
}

float SkeletonAnimation::TrackTime(int track) const {
  const Track* t = FindTrack(track);
  return t && t->current ? t->current->time : 0;
}

bool SkeletonAnimation::IsComplete(int track) const {
  const Track* t = FindTrack(track);
  return t && t->current && t->current->completions > 0;
}

RoutineSignal::Awaiter SkeletonAnimation::WaitForEvent(std::string_view name) {
  if (EnsureSkeleton() && !skeleton_->HasEvent(name))
    LogWarning(Describe() + " has no event '" + std::string(name) + "'; a routine waiting for it waits for ever");
  return eventSignals_[std::string(name)].operator co_await();
}

RoutineSignal::Awaiter SkeletonAnimation::WaitForComplete(int track) {
  if (!TrackOrWarn(track)) return neverFires_.operator co_await();
  return completeSignals_[size_t(track)].operator co_await();
}

void SkeletonAnimation::Awake() {
  if (EnsureSkeleton() && !animationName_.empty() && CurrentAnimation(0).empty())
    SetAnimation(0, animationName_, loop_);
}

void SkeletonAnimation::OnEnable() { AnimationSystem::Of(*gameObject()->world()).Add(this); }

void SkeletonAnimation::OnDisable() { AnimationSystem::Of(*gameObject()->world()).Remove(this); }

void SkeletonAnimation::StepAnimation(float scaledDelta, float) {
  if (!EnsureSkeleton()) return;
  // Holding it also keeps the old animation data alive while FireEvents is still walking through
  // its events.
  const std::shared_ptr<const SkeletonData> keep = skeleton_;  // a callback may swap the skeleton
  for (int track = 0; track < kMaxTracks && skeleton_ == keep; ++track) StepTrack(track, scaledDelta * timeScale_);
  if (skeleton_ == keep) ComputePose();
}

void SkeletonAnimation::StepTrack(int index, float delta) {
  Track& track = tracks_[size_t(index)];
  if (!track.current) return;
  const float from = track.current->time;
  track.current->time += std::max(delta, 0.f);
  if (track.current->time < 0) return;  // still waiting for its delay
  // Tells FireEvents to include an event at exactly time 0. `fresh` is cleared only here, after
  // the delay has passed, so a delayed entry still counts as just started.
  const bool justStarted = std::exchange(track.current->fresh, false) || from < 0;
  const uint64_t changes = track.changes;
  FireEvents(index, std::max(from, 0.f), track.current->time, justStarted);
  if (track.changes != changes) return;
  CheckCompletion(index, std::max(from, 0.f));
  if (track.changes != changes) return;
  if (!track.queue.empty() && track.current->time >= track.nextStartsAt) StartQueued(track);
}

void SkeletonAnimation::FireEvents(int index, float from, float to, bool justStarted) {
  Track& track = tracks_[size_t(index)];
  const SkeletonAnimationData& animation = *track.current->animation;
  const uint64_t changes = track.changes;
  ForEachCrossedEvent(std::span<const SkeletonEventKey>(animation.events), animation.length, track.current->loop, from,
                      to, justStarted, [&](const SkeletonEventKey& event) {
                        if (onEvent) onEvent(event.name);
                        if (auto signal = eventSignals_.find(event.name); signal != eventSignals_.end())
                          signal->second.Fire();
                        // Returning false stops the remaining events once a callback has replaced
                        // the animation they belong to.
                        return track.changes == changes;
                      });
}

void SkeletonAnimation::CheckCompletion(int index, float from) {
  Track& track = tracks_[size_t(index)];
  Entry& entry = *track.current;
  const float length = entry.animation->length;
  bool completed;
  if (entry.loop && length > 0) {
    // A loop completes when the step enters a later pass: 0.9 to 1.1 with length 1 goes from pass
    // 0 to 1. A step that spans several passes still reports one completion.
    completed = std::floor(entry.time / length) > std::floor(from / length);
  } else {
    completed = entry.completions == 0 && entry.time >= length;
  }
  if (!completed) return;
  ++entry.completions;
  // Copied, because a listener may replace the entry before the name is passed on.
  const std::string name = entry.animation->name;
  completeSignals_[size_t(index)].Fire();
  if (onComplete) onComplete(index, name);
}

void SkeletonAnimation::StartQueued(Track& track) {
  Entry next = track.queue.front();
  track.queue.pop_front();
  // Time beyond the start point is dropped: the queued entry begins at zero and first advances on
  // the next step.
  next.time = 0;
  track.current = next;
  ++track.changes;
  if (&track == &tracks_[0]) animationName_ = next.animation->name;
  if (!track.queue.empty()) track.nextStartsAt = StartOfNext(*track.current) + track.queue.front().delay;
}

void SkeletonAnimation::ComputePose() {
  if (!pose_) return;
  // Starting from rest clears the last step's result. Tracks are then applied from low to high, so
  // a later one overrides the bones it keys.
  pose_->SetToRest();
  for (const Track& track : tracks_) {
    if (!track.current || track.current->time < 0) continue;
    const Entry& entry = *track.current;
    const float length = entry.animation->length;
    // A loop wraps, so 2.3 with length 1 poses at 0.3; an animation played once is clamped and
    // holds its end.
    const float time = entry.loop && length > 0 ? std::fmod(entry.time, length) : std::min(entry.time, length);
    pose_->Apply(*entry.animation, time);
  }
  pose_->ComputeWorld();
  PlaceShapes();
}

void SkeletonAnimation::PlaceShapes() {
  if (pose_) pose_->BuildShapes(gameObject() ? transform()->localToWorldMatrix() : glm::mat4(1));
}

}  // namespace engine
