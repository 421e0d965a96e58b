#pragma once
// The service of the desktop game. Adverts are simulated by an AdvertPresenter (the UI's
// advert screens, or a headless one); interstitials follow the stored schedule; analytics go
// to an AnalyticsLog; remote configuration comes from a file shipped with the game; the
// internet check answers from the "online" setting; links open through the engine. It is also
// the attribution SDK of the desktop: attribution events go to the analytics log.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/services/advert_presenter.h"
#include "game/services/ads_service.h"
#include "game/services/analytics_log.h"
#include "game/services/attribution_sdk.h"
#include "game/services/interstitial_schedule.h"

namespace game {

class AdvertPresenter;

class DesktopAdsService : public AdsService, public AttributionSdk {
 public:
  // How long the simulated rewarded advert counts down.
  static constexpr float kRewardedSeconds = 5.0f;

  struct Options {
    std::filesystem::path analyticsFile = AnalyticsLog::DefaultPath();  // empty: memory only
    std::size_t analyticsMaxBytes = AnalyticsLog::kDefaultMaxFileBytes;
    std::filesystem::path remoteConfigFile;  // empty: ContentDir()/remote_config.json
  };

  DesktopAdsService();
  explicit DesktopAdsService(Options options);

  // The presenter that shows adverts; null shows none (interstitials are skipped, rewarded
  // adverts answer false). Not owned.
  void SetPresenter(AdvertPresenter* presenter) { presenter_ = presenter; }
  // The same with a presenter the service keeps as long as it lives.
  void SetPresenter(std::unique_ptr<AdvertPresenter> presenter) {
    ownPresenter_ = std::move(presenter);
    presenter_ = ownPresenter_.get();
  }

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

  const AnalyticsLog& analytics() const { return analytics_; }
  const AnalyticsLog* analyticsLog() const override { return &analytics_; }
  const InterstitialSchedule& schedule() const { return schedule_; }
  bool isShowingAdvert() const { return showing_; }

 private:
  std::filesystem::path remoteConfigFile_;
  AnalyticsLog analytics_;
  InterstitialSchedule schedule_;
  AdvertPresenter* presenter_ = nullptr;
  std::unique_ptr<AdvertPresenter> ownPresenter_;
  bool showing_ = false;
  std::string lastScreen_;
};

}  // namespace game
