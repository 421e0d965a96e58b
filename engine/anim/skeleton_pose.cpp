/*
 * Turns rest data and animation keys into world-space outlines in stages: SetToRest and Apply
 * write local_, ComputeWorld chains local_ through the parents into world_, and BuildShapes makes
 * outlines from world_. Each stage reads what the one before left, so a change shows only after
 * the later stages run again in that order. The pose keeps pointers to the SkeletonData and its
 * slots, which must outlive it.
 */
#include "engine/anim/skeleton_pose.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <glm/vec4.hpp>

namespace engine {
namespace {

// A unit vector: 0 degrees gives (1, 0) and 90 gives (0, 1), up to rounding.
glm::vec2 Direction(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

// Positive angles turn counter-clockwise with y up: (2, 0) by 90 has d = (0, 1) and becomes (0,
// 2).
glm::vec2 Rotate(glm::vec2 v, float degrees) {
  const glm::vec2 d = Direction(degrees);
  return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

glm::vec2 ToWorld(const glm::mat4& toWorld, glm::vec2 p) {
  // The 1 in w lets the matrix's translation act on the point. There is no divide by the resulting
  // w, so the matrix must be affine.
  const glm::vec4 w = toWorld * glm::vec4(p, 0, 1);
  return {w.x, w.y};
}

// A point on a circle around `centre` at `degrees`, in world space.
glm::vec2 OnCircle(const glm::mat4& toWorld, glm::vec2 centre, float radius, float degrees) {
  return ToWorld(toWorld, centre + Direction(degrees) * radius);
}

}  // namespace

// Sizes both arrays to one entry per bone, so later calls only overwrite. world_ holds defaults
// until ComputeWorld runs.
SkeletonPose::SkeletonPose(const SkeletonData& skeleton)
    : skeleton_(&skeleton), local_(skeleton.bones().size()), world_(skeleton.bones().size()) {
  for (const SlotData& slot : skeleton.slots()) shapes_.push_back(SlotShape{&slot, {}});
  SetToRest();
}

void SkeletonPose::SetToRest() {
  const auto& bones = skeleton_->bones();
  for (size_t i = 0; i < bones.size(); ++i) local_[i] = {bones[i].position, bones[i].rotation};
}

// Offsets are added to the rest pose, not to the current one, so repeated calls do not pile up:
// rest 30 with a key of 15 gives 45 each time. Channels that are not keyed keep what local_ held,
// so call SetToRest first to drop an earlier animation. The animation must belong to this
// skeleton, as its bone indices are used unchecked.
void SkeletonPose::Apply(const SkeletonAnimationData& animation, float time) {
  const auto& bones = skeleton_->bones();
  for (const BoneTimeline& timeline : animation.bones) {
    const BoneData& rest = bones[size_t(timeline.bone)];
    LocalPose& pose = local_[size_t(timeline.bone)];
    if (!timeline.rotate.empty()) pose.rotation = rest.rotation + timeline.rotate.Evaluate(time)[0];
    if (!timeline.translate.empty()) {
      const auto offset = timeline.translate.Evaluate(time);
      pose.position = rest.position + glm::vec2(offset[0], offset[1]);
    }
  }
}

void SkeletonPose::ComputeWorld() {
  const auto& bones = skeleton_->bones();
  // One forward pass is enough because a parent's index is lower than its child's, so its world
  // entry is already up to date.
  for (size_t i = 0; i < bones.size(); ++i) {
    BoneWorld& w = world_[i];
    if (bones[i].parent < 0) {
      w.position = local_[i].position;
      w.rotation = local_[i].rotation;
    } else {
      const BoneWorld& parent = world_[size_t(bones[i].parent)];
      // The local position lies in the parent's frame: a parent at (0, 1) turned by 90 carries a
      // child at (2, 0) to (0, 3).
      w.position = parent.position + Rotate(local_[i].position, parent.rotation);
      w.rotation = parent.rotation + local_[i].rotation;
    }
    w.tip = w.position + Direction(w.rotation) * bones[i].length;
  }
}

void SkeletonPose::BuildShapes(const glm::mat4& toWorld) {
  for (SlotShape& shape : shapes_) {
    const SlotData& slot = *shape.slot;
    const BoneWorld& bone = world_[size_t(slot.bone)];
    // Clearing keeps the capacity, so rebuilding an outline reuses its memory.
    shape.outline.clear();
    switch (slot.shape) {
      case SlotShapeKind::Capsule:
        BuildCapsule(slot, bone, toWorld, shape.outline);
        break;
      case SlotShapeKind::Circle:
        BuildCircle(slot, bone, toWorld, shape.outline);
        break;
      case SlotShapeKind::Sprite:
        BuildSprite(slot, bone, toWorld, shape.outline);
        break;
    }
  }
}

void SkeletonPose::BuildCapsule(const SlotData& slot, const BoneWorld& bone, const glm::mat4& toWorld,
                                std::vector<glm::vec2>& out) const {
  // Zero counts as a length of its own and gives a round dot; only a negative value takes the
  // bone's length.
  const float length = slot.length >= 0 ? slot.length : skeleton_->bones()[size_t(slot.bone)].length;
  const glm::vec2 start = bone.position + Rotate(slot.offset, bone.rotation);
  const glm::vec2 end = start + Direction(bone.rotation) * length;
  // Half a circle round the end (from the right side of the bone to its left), then round the start.
  for (int i = 0; i <= kCapSegments; ++i)
    out.push_back(OnCircle(toWorld, end, slot.radius, bone.rotation - 90 + 180.f * float(i) / kCapSegments));
  // This arc starts on the side where the first one ended, so the joins between them form the
  // straight sides. With both ends included each arc has 7 points, 14 in all.
  for (int i = 0; i <= kCapSegments; ++i)
    out.push_back(OnCircle(toWorld, start, slot.radius, bone.rotation + 90 + 180.f * float(i) / kCapSegments));
}

void SkeletonPose::BuildCircle(const SlotData& slot, const BoneWorld& bone, const glm::mat4& toWorld,
                               std::vector<glm::vec2>& out) const {
  const glm::vec2 centre = bone.position + Rotate(slot.offset, bone.rotation);
  // Stops short of 360 degrees, which would repeat the first point: 20 points, 18 degrees apart.
  for (int i = 0; i < kCircleSegments; ++i)
    out.push_back(OnCircle(toWorld, centre, slot.radius, bone.rotation + 360.f * float(i) / kCircleSegments));
}

void SkeletonPose::BuildSprite(const SlotData& slot, const BoneWorld& bone, const glm::mat4& toWorld,
                               std::vector<glm::vec2>& out) const {
  const glm::vec2 centre = bone.position + Rotate(slot.offset, bone.rotation);
  const glm::vec2 half = slot.size * 0.5f;
  // Bottom left, bottom right, top right, top left in the bone's frame.
  const glm::vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  // The slot's rotation turns the corners about the centre, while the centre follows only the
  // bone. SkeletonRenderer::DrawSprite pairs texture coordinates with this corner order.
  for (const glm::vec2& corner : corners)
    out.push_back(ToWorld(toWorld, centre + Rotate(corner, bone.rotation + slot.rotation)));
}

}  // namespace engine
