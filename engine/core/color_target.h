#pragma once
// Anything with a tint that tweens and animations can fade: sprites, UI images, texts.
#include "engine/core/color.h"

namespace engine {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color color() const = 0;
  virtual void SetColor(const Color& c) = 0;
};

}  // namespace engine
