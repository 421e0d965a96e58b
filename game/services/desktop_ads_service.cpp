/*
 * Carries out the game's advert, analytics and link requests on the desktop. An advert request
 * passes the showing_ check, goes to the presenter and ends in a callback that clears showing_, so
 * one advert runs at a time. Log calls become AnalyticsLog entries, and a level also goes through
 * AppflyerManager, which can come back here as TrackEvent. Initialize is meant to run once per
 * start, as it raises the session count.
 */
#include "game/services/desktop_ads_service.h"

#include <utility>

#include "game/shared/modes.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/open_url.h"
#include "engine/platform/settings.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/services/advert_presenter.h"
#include "game/services/appflyer_manager.h"
#include "game/services/remote_config.h"

namespace game {

using engine::PlayerPrefs;

DesktopAdsService::DesktopAdsService() : DesktopAdsService(Options{}) {}

DesktopAdsService::DesktopAdsService(Options options)
    : remoteConfigFile_(options.remoteConfigFile.empty() ? RemoteConfig::DefaultPath()
                                                         : std::move(options.remoteConfigFile)),
      analytics_(std::move(options.analyticsFile), options.analyticsMaxBytes) {}

void DesktopAdsService::Initialize() {
  PlayerPrefs::SetInt(PrefKeys::kCountSession, PlayerPrefs::GetInt(PrefKeys::kCountSession, 0) + 1);
  // The chapters are laid out with the value stored by the previous run's configuration; the
  // configuration read now takes effect from the next start, as a remote fetch would.
  if (PrefInfo1::Instance) {
    PrefInfo1::Instance->InitChapterState(
        PlayerPrefs::GetInt(PrefKeys::kChapterPremiumStart, PrefKeys::kDefaultChapterPremiumStart));
  }
  RemoteConfig::ApplyFile(remoteConfigFile_);
  schedule_.Start();
}

void DesktopAdsService::ShowInterstitial() {
  if (!IsInterstitialReady() || !schedule_.IsDue()) return;
  // Set before the presenter is called, because it may answer at once; setting it afterwards would
  // leave the service busy for good.
  showing_ = true;
  schedule_.MarkShown();
  analytics_.Append({"interstitial", "show", std::nullopt, {}});
  // The callback holds this, so the service must outlive a running advert.
  presenter_->ShowInterstitial([this] { showing_ = false; });
}

bool DesktopAdsService::IsInterstitialReady() { return presenter_ != nullptr && !showing_; }

void DesktopAdsService::SetInterstitialTimer(float seconds) { schedule_.HoldFor(seconds); }

void DesktopAdsService::IncreaseRoundCount() { schedule_.CountRound(); }

void DesktopAdsService::ShowRewardedVideo(std::function<void(bool completed)> onResult) {
  if (presenter_ == nullptr || showing_) {
    // A refused request is answered before this call returns, and nothing is logged for it.
    if (onResult) onResult(false);
    return;
  }
  showing_ = true;
  presenter_->ShowRewarded(kRewardedSeconds, [this, onResult = std::move(onResult)](bool completed) {
    // Cleared before onResult runs, so the caller may ask for another advert from inside its
    // callback.
    showing_ = false;
    analytics_.Append({"rewarded", completed ? "completed" : "closed", std::nullopt, {}});
    // Only a completed advert affects the schedule; one closed early is just logged.
    if (completed) schedule_.MarkRewarded();
    if (onResult) onResult(completed);
  });
}

void DesktopAdsService::CheckInternet(std::function<void(bool connected)> onResult) {
  if (onResult) onResult(engine::Settings::Current().online());
}

void DesktopAdsService::LogInternet(int chapter) {
  const char* result = engine::Settings::Current().online() ? "_internet" : "_no_internet";
  // The latest result for each chapter is kept in the preferences, while the log gains an entry on
  // every call.
  PlayerPrefs::SetString(PrefKeys::InternetChapter(chapter), result);
  analytics_.Append({"internet", result, chapter, {}});
}

void DesktopAdsService::OpenLink(const std::string& url) { engine::OpenURL(url); }

bool DesktopAdsService::CheckAppInstallation(const std::string& packageIdentifier) {
  // On the desktop the only installed package is the game itself.
  return packageIdentifier == engine::Application::identifier();
}

void DesktopAdsService::LogEvent(const std::string& name) { analytics_.Append({"event", name, std::nullopt, {}}); }

void DesktopAdsService::LogLevel(int level) {
  analytics_.Append({"level", "level_start", level, {}});
  // With the reporter set up and this service current, level 4 gives three entries: "level_start",
  // "LEVEL_ACHIEVED" and "LEVEL_4".
  if (AppflyerManager::Instance) AppflyerManager::Instance->Track_LevelPassEvent(std::to_string(level));
}

void DesktopAdsService::LogScreen(const std::string& name) {
  lastScreen_ = name;
  analytics_.Append({"screen", name, std::nullopt, {}});
}

void DesktopAdsService::LogLastScreen() {
  // Logs nothing until LogScreen has been given a name, and leaves lastScreen_ as it is.
  if (!lastScreen_.empty()) analytics_.Append({"screen", lastScreen_, std::nullopt, {}});
}

void DesktopAdsService::LogChallengeLevel(MODE mode, int level) {
  // The mode becomes the entry's name and the level its number.
  analytics_.Append({"challenge_level", ToString(mode), level, {}});
}

void DesktopAdsService::InitSdk(const std::string& devKey, const std::string& appId,
                                const std::string& callbackObject) {
  // The key itself stays out of every log; only that one was given is recorded.
  analytics_.Append({"attribution_init",
                     appId,
                     std::nullopt,
                     {{"callback_object", callbackObject}, {"dev_key", devKey.empty() ? "absent" : "set"}}});
}

void DesktopAdsService::TrackEvent(const std::string& name, const Values& values) {
  analytics_.Append({"attribution", name, std::nullopt, values});
}

}  // namespace game
