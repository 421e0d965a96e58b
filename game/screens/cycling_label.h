#pragma once
// A label whose dots come and go ("LOADING", "LOADING.", …): after a 0.2 s pause it shows each
// text in turn for 0.15 s of game time, and starts over while its owner is enabled. The word
// (the first text) is shown in the chosen language, looked up by `key`; the dots stay.
#include <span>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class CyclingLabel {
 public:
  static constexpr double kFirstWait = 0.2;
  static constexpr double kStep = 0.15;

  // The routine, for `owner` to start; `texts` must outlive it (a static table).
  static engine::Routine Run(const engine::Behaviour& owner, engine::Ref<engine::Text> text,
                             const char* key, std::span<const char* const> texts);
};

}  // namespace game
