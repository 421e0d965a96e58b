#pragma once
// A service for tests and scenario runs: records every call, in order, as one line of text
// ("ShowInterstitial", "LogEvent premium_show", "LogLevel 7"...), and answers as it is told.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/services/ads_service.h"
#include "game/services/attribution_sdk.h"

namespace game {

class ScriptedAdsService : public AdsService, public AttributionSdk {
 public:
  void Initialize() override;
  void ShowInterstitial() override;
  bool IsInterstitialReady() override;
  void SetInterstitialTimer(float seconds) override;
  void IncreaseRoundCount() override;
  void ShowRewardedVideo(std::function<void(bool completed)> onResult) override;
  void CheckInternet(std::function<void(bool connected)> onResult) override;
  void LogInternet(int chapter) override;
  void OpenLink(const std::string& url) override;
  bool CheckAppInstallation(const std::string& packageIdentifier) override;
  void LogEvent(const std::string& name) override;
  void LogLevel(int level) override;
  void LogScreen(const std::string& name) override;
  void LogLastScreen() override;
  void LogChallengeLevel(MODE mode, int level) override;
  AttributionSdk* attribution() override { return this; }
  void InitSdk(const std::string& devKey, const std::string& appId, const std::string& callbackObject) override;
  void TrackEvent(const std::string& name, const Values& values) override;

  // ---- answers ----
  bool interstitialReady = true;
  bool connected = false;
  std::set<std::string> installedPackages;
  // The answer to each rewarded advert; when false the callback waits for FinishRewarded.
  bool answerRewardedAtOnce = true;
  bool rewardedCompletes = true;

  // Calls back the rewarded advert that is waiting; false when none is.
  bool FinishRewarded(bool completed);

  // ---- record ----
  const std::vector<std::string>& calls() const { return calls_; }
  // How many recorded calls start with `prefix` ("LogEvent premium_show", "ShowInterstitial").
  int Count(const std::string& prefix) const;

 private:
  void Record(std::string call) { calls_.push_back(std::move(call)); }

  std::vector<std::string> calls_;
  std::function<void(bool)> waitingRewarded_;
  std::string lastScreen_;
};

}  // namespace game
