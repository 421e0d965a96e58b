#include "game/services/ads_service.h"

#include <utility>

#include "engine/core/world_local.h"

namespace game {
namespace {

// Each world talks to its own service (its adverts, its analytics).
std::unique_ptr<AdsService>& Current() {
  static engine::WorldLocal<std::unique_ptr<AdsService>> service;
  return *service;
}

}  // namespace

AdsService* AdsService::Instance() { return Current().get(); }

std::unique_ptr<AdsService> AdsService::SetInstance(std::unique_ptr<AdsService> service) {
  return std::exchange(Current(), std::move(service));
}


}  // namespace game
