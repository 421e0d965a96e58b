#pragma once
// A skeleton's pose, computed headless: each bone's local pose (rest plus what the animations
// key), its transform in skeleton space, and every slot's shape as a convex outline in world space
// (counter-clockwise unless the object is mirrored), ready for a renderer to fill. Nothing allocates once the first
// pose is built.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"

namespace engine {

struct BoneWorld {
  glm::vec2 position{0, 0};  // the bone's origin in skeleton space
  float rotation = 0;        // degrees, counter-clockwise from +x
  glm::vec2 tip{0, 0};       // the origin plus the bone's length along its direction
};

struct SlotShape {
  const SlotData* slot = nullptr;  // name, kind, colour and sprite
  std::vector<glm::vec2> outline;  // world space; a sprite's is its four corners
};

class SkeletonPose {
 public:
  explicit SkeletonPose(const SkeletonData& skeleton);

  // Every bone back to its rest pose.
  void SetToRest();
  // Sets the bones `animation` keys to rest plus their keyed offsets at `time` seconds.
  void Apply(const SkeletonAnimationData& animation, float time);
  // Bone transforms in skeleton space from the local poses (parents come before children).
  void ComputeWorld();
  // Slot outlines, skeleton space carried into world space by `skeletonToWorld`.
  void BuildShapes(const glm::mat4& skeletonToWorld);

  const std::vector<BoneWorld>& bones() const { return world_; }
  const std::vector<SlotShape>& shapes() const { return shapes_; }
  const SkeletonData& skeleton() const { return *skeleton_; }

  static constexpr int kCapSegments = 6;  // per half circle of a capsule
  static constexpr int kCircleSegments = 20;

 private:
  struct LocalPose {
    glm::vec2 position;
    float rotation;
  };

  void BuildCapsule(const SlotData& slot, const BoneWorld& bone, const glm::mat4& toWorld,
                    std::vector<glm::vec2>& out) const;
  void BuildCircle(const SlotData& slot, const BoneWorld& bone, const glm::mat4& toWorld,
                   std::vector<glm::vec2>& out) const;
  void BuildSprite(const SlotData& slot, const BoneWorld& bone, const glm::mat4& toWorld,
                   std::vector<glm::vec2>& out) const;

  const SkeletonData* skeleton_;
  std::vector<LocalPose> local_;
  std::vector<BoneWorld> world_;
  std::vector<SlotShape> shapes_;
};

}  // namespace engine
