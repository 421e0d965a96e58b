// settings.json and remote_config.json: every getter on whatever the text holds.
#include "engine/platform/settings.h"
#include "engine/prefs/player_prefs.h"
#include "game/services/remote_config.h"
#include "fuzz/fuzz_input.h"

// Feeds one input to both the settings reader and the remote config. The values read are dropped,
// because keys of the wrong type or absent are as welcome here as good ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const std::string_view text = fuzz::Text(data, size);
  const engine::Settings settings = engine::Settings::FromText(text, "fuzz.json");
  for (const char* key : {"online", "package_identifier", "store_page_url", "appsflyer_dev_key", "fps"}) {
    (void)settings.GetString(key, "");
    (void)settings.GetBool(key, false);
    (void)settings.GetInt(key, 0);
    (void)settings.GetDouble(key, 0);
  }
  // Open and Close pair up on each run, around ApplyText, so the store is not left open for the
  // next input.
  engine::PlayerPrefs::OpenInMemory();
  game::RemoteConfig::ApplyText(text, "fuzz.json");
  engine::PlayerPrefs::Close();
  return 0;
}
