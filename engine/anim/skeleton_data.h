#pragma once
// A skeleton read from content/skeletons/<name>.json (format in content/skeletons/README.md):
// bones with parents, lengths and a rest pose; slots that draw a shape on a bone (capsule,
// circle or sprite) in a colour; animations that key bone rotation and translation with eases,
// and named events.
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/keyframe_curve.h"
#include "engine/core/color.h"

namespace engine {

class AnimDataReader;

struct BoneData {
  std::string name;
  int parent = -1;           // always an earlier bone
  glm::vec2 position{0, 0};  // rest position in the parent bone's frame
  float rotation = 0;        // rest rotation relative to the parent, degrees
  float length = 0;          // along the bone's own x axis
};

enum class SlotShapeKind { Capsule, Circle, Sprite };

struct SlotData {
  std::string name;
  int bone = 0;
  SlotShapeKind shape = SlotShapeKind::Capsule;
  Color color = Color::black();
  float radius = 0.05f;    // capsule half-thickness, circle radius
  float length = -1;       // capsule length; below 0: the bone's length
  glm::vec2 offset{0, 0};  // circle or sprite centre, capsule start, in the bone's frame
  glm::vec2 size{1, 1};    // sprite width and height
  float rotation = 0;      // sprite turn against the bone, degrees (-90 stands it up on a bone pointing up)
  std::string sprite;      // sprite name in content/sprites
};

struct BoneTimeline {
  int bone = 0;
  KeyframeCurve rotate;     // degrees added to the rest rotation
  KeyframeCurve translate;  // [x, y] added to the rest position
};

struct SkeletonEventKey {
  float time = 0;
  std::string name;
};

struct SkeletonAnimationData {
  std::string name;
  float length = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SkeletonEventKey> events;  // sorted by time
};

class SkeletonData {
 public:
  // Null (after messages naming the file and what was wrong) when it cannot be read or has no bone.
  static std::shared_ptr<const SkeletonData> Load(const std::filesystem::path& file);
  static std::shared_ptr<const SkeletonData> Parse(const nlohmann::json& json, const std::string& file);

  const std::string& file() const { return file_; }
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<SkeletonAnimationData>& animations() const { return animations_; }

  std::optional<int> FindBone(std::string_view name) const;
  const SkeletonAnimationData* FindAnimation(std::string_view name) const;
  bool HasEvent(std::string_view name) const;

 private:
  void ReadBones(const nlohmann::json& json, AnimDataReader& reader);
  void ReadSlots(const nlohmann::json& json, AnimDataReader& reader);
  void ReadEventNames(const nlohmann::json& json, AnimDataReader& reader);
  void ReadAnimations(const nlohmann::json& json, AnimDataReader& reader);
  SkeletonAnimationData ReadAnimation(const std::string& name, const nlohmann::json& json,
                                      AnimDataReader& reader) const;

  std::string file_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<SkeletonAnimationData> animations_;
  std::vector<std::string> eventNames_;
};

}  // namespace engine
