/*
 * Copies tuned values from a JSON object into the prefs, guided by one table. ApplyFile reads the
 * text and hands it to ApplyText, which parses it and passes the object to Store once per table
 * row. Failures are logged and lower the returned count; they do not throw away the other values.
 */
#include "game/services/remote_config.h"

#include <charconv>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/platform/content_dir.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"

namespace game {
namespace {

// How a value is written to the prefs; in the JSON both kinds are texts.
enum class Stored { Text, Int };

struct Tuned {
  const char* remoteName;
  const char* prefKey;
  Stored as;
};

// Keys of the object that have no row here are ignored without a warning. The pref key can differ
// from the remote name, as for "chapter_premium".
constexpr Tuned kTuned[] = {
    {"chapter_premium", PrefKeys::kChapterPremiumStart, Stored::Int},
    {"noti_time_premiumchapter", PrefKeys::kPremiumWaits, Stored::Text},
    {"level_show_rate", PrefKeys::kLevelShowRate, Stored::Text},
    {"AdSetting_level", PrefKeys::kAdSettingLevel, Stored::Text},
    {"AdSetting_play", PrefKeys::kAdSettingPlay, Stored::Text},
    {"AdSetting_time_normal", PrefKeys::kAdSettingTimeNormal, Stored::Text},
    {"AdSetting_time_reward", PrefKeys::kAdSettingTimeReward, Stored::Int},
};

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "15s" stops before the end and " 15" fails at the start. A
  // value too large for int gives an error code too.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Stores one tuned value; false when it is absent, empty or unusable.
bool Store(const nlohmann::json& config, const Tuned& t, std::string_view source) {
  const auto it = config.find(t.remoteName);
  // An absent key is normal and is not logged.
  if (it == config.end()) return false;
  const std::string where = std::string(source) + ": at /" + t.remoteName + ": ";
  // The JSON number 15 is refused even for an Int row; it has to arrive as "15".
  if (!it->is_string()) {
    engine::LogWarning("remote config: " + where + "expected a text, found " + it->dump() + "; not stored");
    return false;
  }
  const std::string text = it->get<std::string>();
  // An empty text means no tuned value, so it is passed over without a warning, before the number
  // check could report it.
  if (text.empty()) return false;
  if (t.as == Stored::Text) {
    engine::PlayerPrefs::SetString(t.prefKey, text);
    return true;
  }
  const auto value = ParseInt(text);
  if (!value) {
    engine::LogWarning("remote config: " + where + "\"" + text + "\" is not a whole number; not stored");
    return false;
  }
  engine::PlayerPrefs::SetInt(t.prefKey, *value);
  return true;
}

}  // namespace

std::filesystem::path RemoteConfig::DefaultPath() { return engine::ContentDir() / "remote_config.json"; }

int RemoteConfig::ApplyFile(const std::filesystem::path& file) {
  std::string error;
  // Reads at most the size that the default JSON limits allow.
  const std::optional<std::string> text = engine::ReadBoundedFile(file, engine::JsonTextLimits{}.maxBytes, error);
  if (!text) {
    engine::LogWarning("remote config: cannot read " + file.string() + " (" + error +
                       "); the stored values stay as they are");
    return 0;
  }
  return ApplyText(*text, file.string());
}

int RemoteConfig::ApplyText(std::string_view text, std::string_view source) {
  // The reason logged for text that parses but is something else, such as [1,2].
  std::string error = "not an object";
  const std::optional<nlohmann::json> parsed = engine::ParseJsonText(text, error);
  if (!parsed || !parsed->is_object()) {
    engine::LogWarning("remote config: " + std::string(source) + ": not a JSON object (" + error +
                       "); the stored values stay as they are");
    return 0;
  }
  const nlohmann::json& config = *parsed;
  int stored = 0;
  // A refused value adds 0 and the loop goes on with the next row.
  for (const Tuned& t : kTuned) stored += Store(config, t, source) ? 1 : 0;
  return stored;
}

}  // namespace game
