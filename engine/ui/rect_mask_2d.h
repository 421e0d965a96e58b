#pragma once
// Clips the element's descendants to its rectangle (scroll views show their content through
// their viewport this way). Rotated masks clip to their upright bounding box.
#include "engine/core/behaviour.h"

namespace engine {

class RectMask2D final : public Behaviour {
  PARABOLA_COMPONENT(RectMask2D, Behaviour)
};

}  // namespace engine
