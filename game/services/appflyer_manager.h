#pragma once
// The attribution reporter. When its object wakes it registers itself and, when the settings
// hold a developer key ("appsflyer_dev_key"), sets up the current service's attribution SDK
// with the key, the package identifier and the name of the object that receives the SDK's
// callbacks ("appsflyer_callback_object", default this object's name). Without a key it stays
// off. The key is never written to a log.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"

namespace game {

class AttributionSdk;

class AppflyerManager : public engine::Behaviour {
  PARABOLA_COMPONENT(AppflyerManager, engine::Behaviour)
 public:
  static inline engine::WorldRef<AppflyerManager> Instance;

  void Awake() override;

  // Sends "LEVEL_ACHIEVED" with "level_name" = name, then "LEVEL_" + name without values.
  void Track_LevelPassEvent(const std::string& name);

  bool isInitialized() const { return initialized_; }

 private:
  // The current service's SDK, asked for at each use: the service may be replaced.
  static AttributionSdk* Sdk();

  bool initialized_ = false;
};

}  // namespace game
