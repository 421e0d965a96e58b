#pragma once
// What the game asks of the advertising and analytics layer. One service exists from start-up
// on (Instance); callers that find none simply skip the call, which changes no game outcome.
// Advert calls never fail towards the game: an advert that is not ready is not shown, and a
// rewarded advert that did not run to the end calls back with false.
#include <functional>
#include <memory>
#include <string>

namespace game {

class AnalyticsLog;
class AttributionSdk;
// The rule of a level map (MODE1 to MODE6); values 0 to 5.
enum class MODE;

class AdsService {
 public:
  virtual ~AdsService() = default;

  // The current service, or null.
  static AdsService* Instance();
  // Makes `service` current (null removes it); returns the previous one.
  static std::unique_ptr<AdsService> SetInstance(std::unique_ptr<AdsService> service);

  // Start-up, once per run: lays out the chapters and stores the remotely tuned values.
  virtual void Initialize() = 0;

  // The service alone decides whether an advert is shown now; the caller goes on at once.
  virtual void ShowInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  // Holds interstitials back for `seconds` from now.
  virtual void SetInterstitialTimer(float seconds) = 0;
  // Counts one more round for the interstitial schedule.
  virtual void IncreaseRoundCount() = 0;

  // `onResult(true)` only when the advert ran to the end.
  virtual void ShowRewardedVideo(std::function<void(bool completed)> onResult) = 0;

  virtual void CheckInternet(std::function<void(bool connected)> onResult) = 0;
  // Records the connectivity for `chapter` (current level / 12).
  virtual void LogInternet(int chapter) = 0;

  virtual void OpenLink(const std::string& url) = 0;
  virtual bool CheckAppInstallation(const std::string& packageIdentifier) = 0;

  virtual void LogEvent(const std::string& name) = 0;
  // A level start; also reported to the attribution reporter.
  virtual void LogLevel(int level) = 0;
  // "Normal_Mode", "TimeLimit_Mode", "ShotGlass_Mode", "Other".
  virtual void LogScreen(const std::string& name) = 0;
  // Reports the last screen name again (the application regained focus).
  virtual void LogLastScreen() = 0;
  virtual void LogChallengeLevel(MODE mode, int level) = 0;

  // Where the attribution reporter sends its events; null when there is none.
  virtual AttributionSdk* attribution() = 0;
  // What this service has logged, for state dumps; null when it keeps no log.
  virtual const AnalyticsLog* analyticsLog() const { return nullptr; }

};

}  // namespace game
