#pragma once
// The attribution reporter's view of the attribution SDK: set up once with the developer key,
// then named events with text values.
#include <string>
#include <utility>
#include <vector>

namespace game {

class AttributionSdk {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;
  virtual ~AttributionSdk() = default;

  // `devKey` is a secret: implementations never log or store it in the clear.
  virtual void InitSdk(const std::string& devKey, const std::string& appId, const std::string& callbackObject) = 0;
  virtual void TrackEvent(const std::string& name, const Values& values) = 0;
};

}  // namespace game
