#pragma once
// One clip of an animator controller: curves that drive properties of objects found by a path
// relative to the animator's object ("" is the object itself, "Panel/Title" a descendant), and
// events that call a method by name at a time.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/keyframe_curve.h"

namespace engine {

class AnimDataReader;

enum class ClipProperty {
  Position,  // local position: [x, y] or [x, y, z]
  Rotation,  // local rotation about z, degrees (keys may pass 360 to spin)
  Scale,     // local scale: a number (x and y), [x, y] or [x, y, z]
  Color,     // [r, g, b, a] of the colour targets on the object
  Alpha,     // alpha of every colour target in the object's subtree, times its own alpha
  Active,    // true or false, stepped
};

struct ClipCurve {
  std::string path;
  ClipProperty property = ClipProperty::Position;
  KeyframeCurve curve;
};

struct ClipEvent {
  float time = 0;
  std::string function;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  // sorted by time

  // Reads a clip from `json` (at `path` in the reader's file); bad curves and events are reported
  // and left out. The length defaults to the last key or event.
  static AnimationClip Read(const std::string& name, const nlohmann::json& json, const std::string& path,
                            AnimDataReader& reader);
};

}  // namespace engine
