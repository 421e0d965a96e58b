/*
 * Checks when AppflyerManager sets up the attribution SDK, which events it sends and that the
 * developer key does not leak. Each test installs a service and inline settings, then calls
 * Create, because the manager reads both when it wakes. ScriptedAdsService records the calls as
 * text; DesktopAdsService is used where a real analytics file is needed.
 */
#include "game/services/appflyer_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/platform/testing/log_capture.h"
#include "engine/platform/testing/scoped_temp_dir.h"
#include "engine/prefs/player_prefs.h"
#include "game/services/desktop_ads_service.h"
#include "game/services/scripted_ads_service.h"

namespace game {
namespace {

// The leak test searches the captured log and the analytics file for this exact text.
constexpr const char* kKey = "abcdefghij0123456789XY";

class AppflyerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::PlayerPrefs::OpenInMemory(); }
  void TearDown() override {
    // The service and the settings are shared by the whole program, so both are put back for the
    // next test.
    AdsService::SetInstance(nullptr);
    engine::Settings::ReloadCurrent();
    engine::PlayerPrefs::Close();
  }
  static void UseSettings(const std::string& json) {
    engine::Settings::SetCurrent(engine::Settings::FromText(json, "inline"));
  }
  AppflyerManager* Create() {
    auto* m = engine::GameObject::Create("AppsFlyerObject")->AddComponent<AppflyerManager>();
    // By the end of this frame the tests expect Awake to have run.
    world.Frame(0.02f);
    return m;
  }
  engine::World world;
};

TEST_F(AppflyerManagerTest, WithAKeyItSetsUpTheSdkAndReportsLevels) {
  auto* scripted = new ScriptedAdsService;
  // The service now belongs to AdsService; the raw pointer is good only until the next
  // SetInstance.
  AdsService::SetInstance(std::unique_ptr<AdsService>(scripted));
  UseSettings(std::string(R"({"appsflyer_dev_key":")") + kKey + R"(","package_identifier":"com.parabola.game"})");
  AppflyerManager* manager = Create();
  EXPECT_EQ(AppflyerManager::Instance.get(), manager);
  EXPECT_TRUE(manager->isInitialized());
  manager->Track_LevelPassEvent("12");
  // An empty name is not filtered out: it still sends both events, the second as plain "LEVEL_".
  manager->Track_LevelPassEvent("");
  // The callback object is the manager's own object name, as the settings give no other.
  EXPECT_EQ(scripted->calls(), (std::vector<std::string>{"InitSdk com.parabola.game AppsFlyerObject",
                                                         "TrackEvent LEVEL_ACHIEVED level_name=12", "TrackEvent LEVEL_12",
                                                         "TrackEvent LEVEL_ACHIEVED level_name=", "TrackEvent LEVEL_"}));
}

TEST_F(AppflyerManagerTest, WithoutAKeyItStaysOff) {
  auto* scripted = new ScriptedAdsService;
  AdsService::SetInstance(std::unique_ptr<AdsService>(scripted));
  UseSettings(R"({"appsflyer_dev_key":""})");
  AppflyerManager* manager = Create();
  manager->Track_LevelPassEvent("3");
  EXPECT_FALSE(manager->isInitialized());
  EXPECT_TRUE(scripted->calls().empty());
}

TEST_F(AppflyerManagerTest, TheKeyReachesNoLogAndNoAnalyticsFile) {
  engine::testing::ScopedTempDir dir;
  // The configuration path is not read here, because Initialize is not called.
  auto* desktop = new DesktopAdsService({dir / "analytics.jsonl", AnalyticsLog::kDefaultMaxFileBytes, dir / "none.json"});
  AdsService::SetInstance(std::unique_ptr<AdsService>(desktop));
  UseSettings(std::string(R"({"appsflyer_dev_key":")") + kKey + R"(","appsflyer_callback_object":"Receiver"})");
  // Capturing starts before Create so that messages from Awake are included.
  engine::testing::LogCapture log;
  Create();
  desktop->LogLevel(4);  // the service's level logging reaches the reporter
  EXPECT_EQ(log.text().find(kKey), std::string::npos);
  std::ifstream in(dir / "analytics.jsonl");
  const std::string written((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(written.find(kKey), std::string::npos);
  // These finds prove that the events were written, so the key's absence is not just an empty
  // file.
  EXPECT_NE(written.find("Receiver"), std::string::npos);
  EXPECT_NE(written.find("LEVEL_ACHIEVED"), std::string::npos);
  EXPECT_NE(written.find("LEVEL_4"), std::string::npos);
}

TEST_F(AppflyerManagerTest, AReplacedServiceIsNotUsedAfterItIsGone) {
  AdsService::SetInstance(std::make_unique<ScriptedAdsService>());
  UseSettings(std::string(R"({"appsflyer_dev_key":")") + kKey + R"("})");
  AppflyerManager* manager = Create();
  auto* next = new ScriptedAdsService;
  AdsService::SetInstance(std::unique_ptr<AdsService>(next));  // the first one is destroyed
  manager->Track_LevelPassEvent("9");
  // One level sends two events, and both must reach the new service, as the manager looks it up on
  // each call.
  EXPECT_EQ(next->Count("TrackEvent"), 2);
  AdsService::SetInstance(nullptr);
  manager->Track_LevelPassEvent("10");  // nothing to send to: simply stops
}

}  // namespace
}  // namespace game
