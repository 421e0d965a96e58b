/*
 * Passes the scene's Awake on to the current service; without one, nothing is started.
 */
#include "game/services/ads_service_starter.h"

#include "engine/core/component_registry.h"
#include "game/services/ads_service.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(AdsServiceStarter);

void AdsServiceStarter::Awake() {
  if (AdsService* ads = AdsService::Instance()) ads->Initialize();
}

}  // namespace game
