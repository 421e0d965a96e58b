/*
 * Turns skeleton JSON into a SkeletonData, checking entries one by one and reporting problems
 * through an AnimDataReader. Parse reads bones, slots, event names and animations in that order:
 * slots and timelines look bones up by name, and animation events must match names already read. A
 * bad entry is usually reported and skipped while the rest still loads, but a root that is not an
 * object, or a skeleton left without bones, gives null. Bone names become indices into bones_
 * here, which the pose code uses directly.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/anim_data_reader.h"

namespace engine {
namespace {

// A rotate key carries one number and a translate key two, matching the widths 1 and 2 given to
// KeyframeCurve in ReadAnimation. Change them together.
constexpr KeyForm kRotateKeys{1, 1, "an angle in degrees"};
constexpr KeyForm kTranslateKeys{2, 2, "[x, y]"};

// The match is exact, case included: "Circle" gives nullopt, and ReadSlots then drops the slot.
std::optional<SlotShapeKind> ShapeFromName(std::string_view name) {
  if (name == "capsule") return SlotShapeKind::Capsule;
  if (name == "circle") return SlotShapeKind::Circle;
  if (name == "sprite") return SlotShapeKind::Sprite;
  return std::nullopt;
}

// An absent key or a bad value leaves `out` untouched, so the caller's default stands. It is
// written only once both numbers are there.
void ReadVec2(const nlohmann::json& object, const char* key, const std::string& path, glm::vec2& out,
              AnimDataReader& reader) {
  auto it = object.find(key);
  if (it == object.end()) return;
  auto numbers = reader.ReadNumbers(*it, AnimDataReader::Join(path, key), 2);
  if (!numbers || numbers->size() != 2) {
    if (numbers) reader.Expected(AnimDataReader::Join(path, key), "[x, y]");
    return;
  }
  out = {(*numbers)[0], (*numbers)[1]};
}

void ReadColor(const nlohmann::json& object, const std::string& path, Color& out, AnimDataReader& reader) {
  auto it = object.find("color");
  if (it == object.end()) return;
  auto numbers = reader.ReadNumbers(*it, AnimDataReader::Join(path, "color"), 4);
  if (!numbers || numbers->size() < 3) {
    if (numbers) reader.Expected(AnimDataReader::Join(path, "color"), "[r, g, b] or [r, g, b, a] from 0 to 1");
    return;
  }
  // Alpha is optional: [1, 0.5, 0] becomes (1, 0.5, 0, 1), fully opaque.
  out = {(*numbers)[0], (*numbers)[1], (*numbers)[2], numbers->size() > 3 ? (*numbers)[3] : 1.f};
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::filesystem::path& file) {
  AnimDataReader reader(file.string());
  nlohmann::json json;
  if (!reader.LoadFile(file, json)) return nullptr;
  // Parse makes a reader of its own from the same file name, so its messages name the same file.
  return Parse(json, file.string());
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const nlohmann::json& json, const std::string& file) {
  AnimDataReader reader(file);
  if (!json.is_object()) {
    reader.Expected("", "an object with \"bones\"");
    return nullptr;
  }
  auto skeleton = std::make_shared<SkeletonData>();
  skeleton->file_ = file;
  skeleton->ReadBones(json, reader);
  // Tests the bones that were accepted, so a list whose entries were all rejected ends here too.
  if (skeleton->bones_.empty()) {
    reader.Expected("bones", "at least one bone");
    return nullptr;
  }
  // Nothing from here on can make the result null: a skeleton with bones alone is still returned.
  skeleton->ReadSlots(json, reader);
  skeleton->ReadEventNames(json, reader);
  skeleton->ReadAnimations(json, reader);
  return skeleton;
}

// Scans in order. While ReadBones runs it sees only the bones accepted so far, which is how a
// parent is held to an earlier index.
std::optional<int> SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return int(i);
  return std::nullopt;
}

// The pointer leads into animations_, so adding an animation may invalidate it.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (const SkeletonAnimationData& animation : animations_)
    if (animation.name == name) return &animation;
  return nullptr;
}

bool SkeletonData::HasEvent(std::string_view name) const {
  return std::find(eventNames_.begin(), eventNames_.end(), name) != eventNames_.end();
}

// A bone's index is its place among the accepted bones, not in the JSON list: if entry 1 is
// rejected, entry 2 gets index 1. Bone 0 has parent -1 and each later bone has a parent below its
// own index. SkeletonPose::ComputeWorld depends on that order.
void SkeletonData::ReadBones(const nlohmann::json& json, AnimDataReader& reader) {
  const nlohmann::json* list = reader.Array(json, "bones", "", true);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string path = AnimDataReader::Index("bones", i);
    const nlohmann::json& entry = (*list)[i];
    BoneData bone;
    if (!entry.is_object()) {
      reader.Expected(path, "a bone {\"name\", \"parent\", \"x\", \"y\", \"rotation\", \"length\"}");
      continue;
    }
    if (!reader.ReadString(entry, "name", path, bone.name, true)) continue;
    // The first bone of a name wins. Slots, timelines and parents refer to bones by name, so a
    // second one could not be reached.
    if (FindBone(bone.name)) {
      reader.Expected(AnimDataReader::Join(path, "name"), "a bone name of its own, not '" + bone.name + "' again");
      continue;
    }
    std::string parent;
    if (reader.ReadString(entry, "parent", path, parent)) {
      auto found = FindBone(parent);
      // A rejected bone is not in bones_, so children naming it as parent are rejected here as
      // well, and so on down the branch.
      if (!found) {
        reader.Expected(AnimDataReader::Join(path, "parent"), "a bone listed earlier, not '" + parent + "'");
        continue;
      }
      bone.parent = *found;
    } else if (!bones_.empty()) {
      reader.Expected(AnimDataReader::Join(path, "parent"), "a parent: only the first bone is the root");
      continue;
    }
    reader.ReadNumber(entry, "x", path, bone.position.x);
    reader.ReadNumber(entry, "y", path, bone.position.y);
    reader.ReadNumber(entry, "rotation", path, bone.rotation);
    reader.ReadNumber(entry, "length", path, bone.length);
    // Added only after the checks above, so a rejected entry takes up no index.
    bones_.push_back(std::move(bone));
  }
}

// Slots keep their order from the file, and SkeletonRenderer draws them in that order.
void SkeletonData::ReadSlots(const nlohmann::json& json, AnimDataReader& reader) {
  const nlohmann::json* list = reader.Array(json, "slots", "");
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string path = AnimDataReader::Index("slots", i);
    const nlohmann::json& entry = (*list)[i];
    SlotData slot;
    std::string bone, shape;
    if (!entry.is_object()) {
      reader.Expected(path, "a slot {\"name\", \"bone\", \"shape\", …}");
      continue;
    }
    if (!reader.ReadString(entry, "name", path, slot.name, true) ||
        !reader.ReadString(entry, "bone", path, bone, true) || !reader.ReadString(entry, "shape", path, shape, true))
      continue;
    auto boneIndex = FindBone(bone);
    auto kind = ShapeFromName(shape);
    // If both bone and shape are wrong, the message names only the bone.
    if (!boneIndex || !kind) {
      reader.Expected(path, !boneIndex ? "a bone that exists, not '" + bone + "'"
                                       : "shape capsule, circle or sprite, not '" + shape + "'");
      continue;
    }
    slot.bone = *boneIndex;
    slot.shape = *kind;
    reader.ReadNumber(entry, "radius", path, slot.radius);
    reader.ReadNumber(entry, "length", path, slot.length);
    reader.ReadNumber(entry, "rotation", path, slot.rotation);
    ReadVec2(entry, "offset", path, slot.offset, reader);
    ReadVec2(entry, "size", path, slot.size, reader);
    ReadColor(entry, path, slot.color, reader);
    // Only sprite slots need a picture. The result is not tested, so the slot is kept either way.
    if (slot.shape == SlotShapeKind::Sprite) reader.ReadString(entry, "sprite", path, slot.sprite, true);
    slots_.push_back(std::move(slot));
  }
}

// Collects the names that HasEvent checks. A repeated name changes nothing, since only its
// presence is asked for.
void SkeletonData::ReadEventNames(const nlohmann::json& json, AnimDataReader& reader) {
  const nlohmann::json* list = reader.Array(json, "events", "");
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].is_string()) {
      eventNames_.push_back((*list)[i].get<std::string>());
    } else {
      reader.Expected(AnimDataReader::Index("events", i), "an event name");
    }
  }
}

// Builds one animation and leaves storing it to ReadAnimations. The length grows to the latest
// bone key or event, then a "length" in the JSON takes its place. A body that is not an object
// gives a named animation of length 0 with nothing keyed.
SkeletonAnimationData SkeletonData::ReadAnimation(const std::string& name, const nlohmann::json& json,
                                                  AnimDataReader& reader) const {
  const std::string path = "animations." + name;
  SkeletonAnimationData animation;
  animation.name = name;
  if (!json.is_object()) {
    reader.Expected(path, "an animation {\"bones\", \"events\", \"length\"}");
    return animation;
  }
  if (const nlohmann::json* bones = reader.Object(json, "bones", path)) {
    for (const auto& [boneName, timelines] : bones->items()) {
      const std::string bonePath = path + ".bones." + boneName;
      auto bone = FindBone(boneName);
      if (!bone || !timelines.is_object()) {
        reader.Expected(bonePath, !bone ? "a bone of the skeleton" : "{\"rotate\": […], \"translate\": […]}");
        continue;
      }
      BoneTimeline timeline;
      timeline.bone = *bone;
      int components = 0;
      // Without this key the curve stays default-constructed, and SkeletonPose::Apply skips a
      // channel whose curve is empty.
      if (auto rotate = timelines.find("rotate"); rotate != timelines.end())
        timeline.rotate = KeyframeCurve(reader.ReadKeys(*rotate, bonePath + ".rotate", kRotateKeys, components), 1);
      if (auto translate = timelines.find("translate"); translate != timelines.end())
        timeline.translate =
            KeyframeCurve(reader.ReadKeys(*translate, bonePath + ".translate", kTranslateKeys, components), 2);
      // With 1.0 so far, a rotation ending at 0.8 and a translation ending at 1.2, the length
      // becomes 1.2.
      animation.length = std::max({animation.length, timeline.rotate.endTime(), timeline.translate.endTime()});
      animation.bones.push_back(std::move(timeline));
    }
  }
  if (const nlohmann::json* events = reader.Array(json, "events", path)) {
    for (size_t i = 0; i < events->size(); ++i) {
      const std::string eventPath = AnimDataReader::Index(path + ".events", i);
      SkeletonEventKey key;
      const nlohmann::json& entry = (*events)[i];
      if (!entry.is_object() || !reader.ReadNumber(entry, "time", eventPath, key.time, true) ||
          !reader.ReadString(entry, "name", eventPath, key.name, true))
        continue;
      // Rejected before the length is updated, so an undeclared event cannot stretch the
      // animation.
      if (!HasEvent(key.name)) {
        reader.Expected(AnimDataReader::Join(eventPath, "name"),
                        "an event listed under \"events\", not '" + key.name + "'");
        continue;
      }
      // An event may come after the last bone key: keys ending at 0.5 and an event at 0.75 give a
      // length of 0.75.
      animation.length = std::max(animation.length, key.time);
      animation.events.push_back(std::move(key));
    }
  }
  // Events may be listed in any order. The stable sort keeps those with equal times in file order.
  std::stable_sort(animation.events.begin(), animation.events.end(),
                   [](const SkeletonEventKey& a, const SkeletonEventKey& b) { return a.time < b.time; });
  // Must come last, so that a written length replaces the derived one even when it is shorter: 1.0
  // wins over 1.2.
  reader.ReadNumber(json, "length", path, animation.length);
  return animation;
}

// Animations are stored before aliases are read, because an alias finds its target among them.
// Aliases already added count too, both as targets and as taken names.
void SkeletonData::ReadAnimations(const nlohmann::json& json, AnimDataReader& reader) {
  if (const nlohmann::json* animations = reader.Object(json, "animations", ""))
    for (const auto& [name, animation] : animations->items())
      animations_.push_back(ReadAnimation(name, animation, reader));
  // Other names for the same motion: scenes name animations after what their stickman is doing.
  if (const nlohmann::json* aliases = reader.Object(json, "aliases", "")) {
    for (const auto& [alias, target] : aliases->items()) {
      const SkeletonAnimationData* original = target.is_string() ? FindAnimation(target.get<std::string>()) : nullptr;
      if (!original || FindAnimation(alias)) {
        reader.Expected("aliases." + alias, !original ? "the name of an animation" : "a name no animation has");
        continue;
      }
      // Copied before push_back, since `original` points into animations_ and growing the vector
      // may move its elements. The alias is then a full animation of its own that FindAnimation
      // finds like the others.
      SkeletonAnimationData copy = *original;
      copy.name = alias;
      animations_.push_back(std::move(copy));
    }
  }
}

}  // namespace engine
