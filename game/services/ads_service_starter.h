#pragma once
// Starts the advertising and analytics service when the main scene wakes, after the progress
// store, so the service lays the chapters out and applies the remote configuration on it.
#include "engine/core/behaviour.h"

namespace game {

class AdsServiceStarter final : public engine::Behaviour {
  PARABOLA_COMPONENT(AdsServiceStarter, engine::Behaviour)
 public:
  void Awake() override;
};

}  // namespace game
