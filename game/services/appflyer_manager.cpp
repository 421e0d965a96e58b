/*
 * Passes level events to the attribution SDK of whichever AdsService is current. Awake must find
 * both a key and a service before initialized_ is set, and Track_LevelPassEvent sends nothing
 * until then.
 */
#include "game/services/appflyer_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "game/services/ads_service.h"
#include "game/services/attribution_sdk.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(AppflyerManager)

void AppflyerManager::Awake() {
  Instance = this;
  const engine::Settings& settings = engine::Settings::Current();
  const std::string devKey = settings.appsflyerDevKey();
  if (devKey.empty()) {
    engine::LogInfo("attribution: no developer key in the settings; attribution reporting is off");
    return;
  }
  AttributionSdk* sdk = Sdk();
  // Leaves initialized_ false, so a service installed later does not switch reporting on by
  // itself.
  if (sdk == nullptr) return;
  sdk->InitSdk(devKey, engine::Application::identifier(),
               settings.GetString("appsflyer_callback_object", gameObject()->name()));
  initialized_ = true;
}

AttributionSdk* AppflyerManager::Sdk() {
  AdsService* service = AdsService::Instance();
  return service ? service->attribution() : nullptr;
}

void AppflyerManager::Track_LevelPassEvent(const std::string& name) {
  AttributionSdk* sdk = Sdk();
  // Both tests are needed: initialized_ stays true after the service it was set up with is
  // removed.
  if (!initialized_ || sdk == nullptr) return;
  sdk->TrackEvent("LEVEL_ACHIEVED", {{"level_name", name}});
  sdk->TrackEvent("LEVEL_" + name, {});
}

}  // namespace game
