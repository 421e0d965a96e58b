#pragma once
// Destroys its object once it has existed for more than two seconds of real time.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/platform/stopwatch.h"

namespace game {

class DestroyTimer : public engine::Behaviour {
  PARABOLA_COMPONENT(DestroyTimer, engine::Behaviour)
 public:
  static constexpr int64_t kLifetimeMilliseconds = 2000;

  void Start() override;
  void Update() override;

 private:
  engine::Stopwatch timer;
};

}  // namespace game
