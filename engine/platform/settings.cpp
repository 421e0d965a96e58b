/*
 * Turns a JSON object into typed settings that fall back to the caller's default when a key can't
 * be used. FromFile hands the file's text to FromText, which keeps the parsed object or logs the
 * problem and leaves the settings without one. The typed getters look keys up through Find with a
 * type test, and the named settings are getters with a fixed key and default. The current settings
 * are made on first use and then stay until SetCurrent or ReloadCurrent replaces them.
 */
#include "engine/platform/settings.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/core/world_local.h"
#include "engine/platform/content_dir.h"

namespace engine {
namespace {

using nlohmann::json;

bool IsString(const json& j) { return j.is_string(); }
bool IsBool(const json& j) { return j.is_boolean(); }
// Tests the value at 64 bits, so 5000000000 is refused instead of being cut down to an int. A
// number written as 3.0 is a float to the library and is refused too.
bool IsInt(const json& j) {
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  }
  return false;
}
// Takes whole numbers as well, so GetDouble reads 3 as 3.0.
bool IsNumber(const json& j) { return j.is_number(); }

Settings& CurrentStorage() {
  // Each world reads the settings of its own content folder.
  static WorldLocal<Settings> settings{[] { return Settings::FromFile(ContentDir() / "settings.json"); }};
  return *settings;
}

}  // namespace

// These are defaulted here because the header only forward-declares json, and unique_ptr needs the
// full type to destroy it.
Settings::Settings() = default;
Settings::~Settings() = default;
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;

Settings Settings::FromFile(const std::filesystem::path& file) {
  std::string error;
  const std::optional<std::string> text = ReadBoundedFile(file, JsonTextLimits{}.maxBytes, error);
  if (!text) {
    LogError("settings: cannot read " + file.string() + " (" + error + "); using the default settings");
    Settings s;
    s.source_ = file.string();
    return s;
  }
  return FromText(*text, file.string());
}

Settings Settings::FromText(std::string_view text, std::string source) {
  Settings s;
  s.source_ = std::move(source);
  std::string error;
  std::optional<json> read = ParseJsonText(text, error);
  if (!read) {
    LogError("settings: " + s.source_ + ": not valid JSON (" + error + "); using the default settings");
    return s;
  }
  json parsed = std::move(*read);
  if (!parsed.is_object()) {
    LogError("settings: " + s.source_ + ": at /: expected an object, found " + std::string(parsed.type_name()) +
             "; using the default settings");
    return s;
  }
  s.values_ = std::make_unique<json>(std::move(parsed));
  return s;
}

// The returned pointer leads into values_, so it is good only while this object keeps its values.
const json* Settings::Find(std::string_view key, bool (*isType)(const json&), const char* typeName) const {
  if (!values_) return nullptr;
  const auto it = values_->find(key);
  if (it == values_->end()) return nullptr;
  if (isType(*it)) return &*it;
  // insert succeeds only for a key not yet in reported_, so a key is warned about once even if it
  // is later asked for as another type. The message names the type found, not the value.
  if (reported_.insert(std::string(key)).second) {
    LogWarning("settings: " + source_ + ": at /" + std::string(key) + ": expected " + typeName + ", found " +
               it->type_name() + "; using the default");
  }
  return nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view def) const {
  const json* v = Find(key, IsString, "a string");
  return v ? v->get<std::string>() : std::string(def);
}

bool Settings::GetBool(std::string_view key, bool def) const {
  const json* v = Find(key, IsBool, "true or false");
  return v ? v->get<bool>() : def;
}

int Settings::GetInt(std::string_view key, int def) const {
  const json* v = Find(key, IsInt, "a whole number that fits 32 bits");
  return v ? static_cast<int>(v->get<std::int64_t>()) : def;
}

double Settings::GetDouble(std::string_view key, double def) const {
  const json* v = Find(key, IsNumber, "a number");
  return v ? v->get<double>() : def;
}

// Tells only that the key is present; a getter can still return its default because of the type.
bool Settings::Has(std::string_view key) const { return values_ && values_->contains(key); }

std::string Settings::packageIdentifier() const { return GetString("package_identifier", "com.parabola.game"); }
std::string Settings::storePageUrl() const { return GetString("store_page_url", ""); }
std::string Settings::developerPageUrl() const { return GetString("developer_page_url", ""); }
std::string Settings::appsflyerDevKey() const { return GetString("appsflyer_dev_key", ""); }
bool Settings::online() const { return GetBool("online", false); }

const Settings& Settings::Current() { return CurrentStorage(); }

void Settings::SetCurrent(Settings settings) { CurrentStorage() = std::move(settings); }

// Needed after SetContentDir, because settings already read don't follow the folder. The new
// object starts with an empty reported_, so a key that is still mistyped is warned about again.
void Settings::ReloadCurrent() { CurrentStorage() = FromFile(ContentDir() / "settings.json"); }

}  // namespace engine
