/*
 * Stands in for the advert service and the attribution SDK and does nothing outside the object.
 * Each call adds its line to one shared list before it answers, so a callback that calls the
 * service again is recorded after the call that caused it. Answers come from the public fields; a
 * rewarded advert may instead wait for FinishRewarded.
 */
#include "game/services/scripted_ads_service.h"

#include <utility>

#include "game/shared/modes.h"

namespace game {

void ScriptedAdsService::Initialize() { Record("Initialize"); }

void ScriptedAdsService::ShowInterstitial() { Record("ShowInterstitial"); }
bool ScriptedAdsService::IsInterstitialReady() {
  Record("IsInterstitialReady");
  return interstitialReady;
}
void ScriptedAdsService::SetInterstitialTimer(float seconds) {
  // Whole seconds, cut off and not rounded: 30.9 is recorded as 30.
  Record("SetInterstitialTimer " + std::to_string(static_cast<int>(seconds)));
}
void ScriptedAdsService::IncreaseRoundCount() { Record("IncreaseRoundCount"); }

void ScriptedAdsService::ShowRewardedVideo(std::function<void(bool completed)> onResult) {
  Record("ShowRewardedVideo");
  if (!answerRewardedAtOnce) {
    // There is room for one waiting callback; a later advert replaces it.
    waitingRewarded_ = std::move(onResult);
    return;
  }
  if (onResult) onResult(rewardedCompletes);
}

bool ScriptedAdsService::FinishRewarded(bool completed) {
  // Emptied before the call, so the callback can start another waiting advert without it being
  // cleared afterwards.
  auto waiting = std::exchange(waitingRewarded_, nullptr);
  if (!waiting) return false;
  waiting(completed);
  return true;
}

void ScriptedAdsService::CheckInternet(std::function<void(bool connected)> onResult) {
  Record("CheckInternet");
  // Answers before CheckInternet returns, so callers cannot count on a delay.
  if (onResult) onResult(connected);
}
void ScriptedAdsService::LogInternet(int chapter) { Record("LogInternet " + std::to_string(chapter)); }
void ScriptedAdsService::OpenLink(const std::string& url) { Record("OpenLink " + url); }
bool ScriptedAdsService::CheckAppInstallation(const std::string& packageIdentifier) {
  Record("CheckAppInstallation " + packageIdentifier);
  return installedPackages.contains(packageIdentifier);
}
void ScriptedAdsService::LogEvent(const std::string& name) { Record("LogEvent " + name); }
void ScriptedAdsService::LogLevel(int level) { Record("LogLevel " + std::to_string(level)); }
void ScriptedAdsService::LogScreen(const std::string& name) {
  // Kept for LogLastScreen, which adds the name to its own line; before any LogScreen the name is
  // empty.
  lastScreen_ = name;
  Record("LogScreen " + name);
}
void ScriptedAdsService::LogLastScreen() { Record("LogLastScreen " + lastScreen_); }
void ScriptedAdsService::LogChallengeLevel(MODE mode, int level) {
  Record("LogChallengeLevel " + std::string(ToString(mode)) + " " + std::to_string(level));
}
// The first argument is left out of the recorded line.
void ScriptedAdsService::InitSdk(const std::string&, const std::string& appId, const std::string& callbackObject) {
  Record("InitSdk " + appId + " " + callbackObject);
}
void ScriptedAdsService::TrackEvent(const std::string& name, const Values& values) {
  // Gives one line such as "TrackEvent buy item=3", with the pairs in the order in which the
  // container yields them.
  std::string call = "TrackEvent " + name;
  for (const auto& [key, value] : values) call += " " + key + "=" + value;
  Record(std::move(call));
}

int ScriptedAdsService::Count(const std::string& prefix) const {
  int n = 0;
  // A plain prefix match: "LogLevel 1" also counts "LogLevel 10".
  for (const std::string& c : calls_) n += c.starts_with(prefix) ? 1 : 0;
  return n;
}

}  // namespace game
