#include "game/services/ads_service.h"

#include <utility>

namespace game {
namespace {

std::unique_ptr<AdsService>& Current() {
  static std::unique_ptr<AdsService> service;
  return service;
}

}  // namespace

AdsService* AdsService::Instance() { return Current().get(); }

std::unique_ptr<AdsService> AdsService::SetInstance(std::unique_ptr<AdsService> service) {
  return std::exchange(Current(), std::move(service));
}


}  // namespace game
