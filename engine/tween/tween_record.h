#pragma once
// The state of one tween, kept in the manager's pool. Records are reused: the vectors keep
// their storage from one tween to the next.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/color_target.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/path.h"

namespace engine {

enum class TweenKind : uint8_t { Scale, Move, LocalMoveAxis, Color, Fade, Path };

struct TweenRecord {
  uint32_t serial = 0;  // matches the handles of this tween; 0 once it is over
  TweenKind kind = TweenKind::Move;
  Ref<Component> target;
  ColorTarget* colorTarget = nullptr;  // the target seen as a tint, for colour tweens

  glm::vec3 from{0}, to{0};  // scale, move and one-axis values
  int axis = 0;
  Color fromColor, toColor;

  float duration = 1;
  float delayLeft = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // cycles to play; -1 for ever
  LoopType loopType = LoopType::Restart;
  bool ignoreTimeScale = false;
  bool started = false;       // start values captured
  float cycleTime = 0;        // seconds into the current cycle
  int64_t cyclesDone = 0;
  std::function<void()> onComplete;

  // Paths: the points after the start, built into `path` from the target's position at start.
  std::vector<glm::vec3> waypoints;
  std::vector<glm::vec3> pathPoints;
  Path path;
  PathType pathType = PathType::CatmullRom;
  bool pathClosed = false;
  int samplesPerSegment = Path::kDefaultSamplesPerSegment;
  float lookAhead = 0;  // > 0: the target turns to face this fraction of the path ahead

  bool active() const { return serial != 0; }
};

}  // namespace engine
