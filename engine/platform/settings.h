#pragma once
// The game's fixed settings, read from content/settings.json: package identifier, links,
// service keys, the online switch. Each getter takes the default to use when the key is absent
// or holds the wrong type; a missing or unreadable file, and each key of the wrong type, is
// reported once, naming the file and the JSON path.
//
// The attribution developer key ("appsflyer_dev_key") ships empty; a release build sets the
// real key in content/settings.json. While it is empty the attribution reporter stays off.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Settings {
 public:
  // No file: every getter returns its default.
  Settings();
  ~Settings();
  Settings(Settings&&) noexcept;
  Settings& operator=(Settings&&) noexcept;

  // Reads a settings file. Problems are logged and leave the settings empty.
  static Settings FromFile(const std::filesystem::path& file);
  // Reads settings from text; `source` names it in messages.
  static Settings FromText(std::string_view text, std::string source);

  // Values of top-level keys. A key holding another type gives the default (and one warning).
  std::string GetString(std::string_view key, std::string_view def) const;
  bool GetBool(std::string_view key, bool def) const;
  int GetInt(std::string_view key, int def) const;
  double GetDouble(std::string_view key, double def) const;
  bool Has(std::string_view key) const;

  // The file or text name the settings came from.
  const std::string& source() const { return source_; }

  // The settings the game uses, by name.
  std::string packageIdentifier() const;  // "package_identifier", default "com.parabola.game"
  std::string storePageUrl() const;       // "store_page_url", default "" (nothing to open)
  std::string developerPageUrl() const;   // "developer_page_url", default ""
  std::string appsflyerDevKey() const;    // "appsflyer_dev_key", default "" (attribution off)
  bool online() const;                    // "online", default false

  // The game's settings: ContentDir()/settings.json, read on first use.
  static const Settings& Current();
  // Replaces the game's settings (tests, or a reload after SetContentDir).
  static void SetCurrent(Settings settings);
  // Reads ContentDir()/settings.json again into Current().
  static void ReloadCurrent();

 private:
  // Finds a key of the wanted type; reports a present key of another type once.
  const nlohmann::json* Find(std::string_view key, bool (*isType)(const nlohmann::json&),
                             const char* typeName) const;

  std::unique_ptr<nlohmann::json> values_;  // a JSON object, or null when nothing was read
  std::string source_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
