/*
 * Loads one language's table into a map and serves texts from it. Awake claims the single instance
 * and loads the stored language; ChangeLanguage swaps the table, stores the choice and then has
 * the registered labels look their texts up again. Keys are lowered both when stored and when
 * looked up, while line breaks are converted only on the way out. Loading problems are logged, and
 * look-ups carry on with whatever the table holds.
 */
#include "game/media/language_manager.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "engine/platform/content_dir.h"
#include "game/media/language.h"
#include "game/media/language_component.h"
#include "game/progress/pref_info.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(LanguageManager);

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // Near the end substr returns fewer characters, which simply do not match. "A-n-B" becomes A,
    // a line break and B.
    if (text.substr(i, LanguageManager::kLineBreak.size()) == LanguageManager::kLineBreak) {
      out += '\n';
      i += LanguageManager::kLineBreak.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

}  // namespace

void LanguageManager::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("tableFolder", tableFolder);
}

void LanguageManager::Awake() { Init(); }

bool LanguageManager::BecomeInstance() {
  // Comparing with this object lets Init run again on the manager that is already the instance.
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return false;
  }
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  return true;
}

void LanguageManager::Init() {
  // A surplus manager stops here, before it reads a table nobody would use.
  if (!BecomeInstance()) return;
  LoadLocalizedText(TableFileName(PrefInfo::GetLanguage()));
}

void LanguageManager::ChangeLanguage(int key) {
  const std::string fileName = TableFileName(key);
  // Checked before loading, since a load empties the current table first. Key 3 gives a file name;
  // key 7 gives none and leaves everything alone.
  if (fileName.empty()) {
    engine::LogError("language " + std::to_string(key) + " does not exist; the language stays as it was");
    return;
  }
  LoadLocalizedText(fileName);
  PrefInfo::SetLanguage(key);
  // Comes after the load, because the labels read the table that is now in place.
  RefreshComponents();
}

void LanguageManager::LoadLocalizedText(const std::string& fileName) { LoadLocalizedTextOnAndroid(fileName); }

void LanguageManager::AddComponent(LanguageComponent* component) {
  // Empty references are dropped at each registration, so labels that are gone do not pile up.
  std::erase_if(components, [](const engine::Ref<LanguageComponent>& c) { return !c; });
  components.emplace_back(component);
}

std::string LanguageManager::LookUp(std::string_view key, std::string_view defaultText) const {
  if (localizedText) {
    // The stored keys are in lower case, so the key asked for must be lowered to match.
    const auto it = localizedText->find(Lower(key));
    if (it != localizedText->end()) return WithLineBreaks(it->second);
  }
  return WithLineBreaks(defaultText);
}

std::string LanguageManager::Translate(std::string_view key, std::string_view defaultText) {
  if (const LanguageManager* manager = Instance) return manager->LookUp(key, defaultText);
  return WithLineBreaks(defaultText);
}

std::string LanguageManager::Format(std::string_view key, std::string_view defaultText, std::string_view value) {
  std::string text = Translate(key, defaultText);
  constexpr std::string_view kPlace = "{0}";
  // The search resumes behind the inserted value, so a value that itself contains "{0}" is not
  // replaced again and the loop ends. In "You only get {0} stars" with "3", the match is at 13 and
  // the search goes on from 14.
  for (size_t at = text.find(kPlace); at != std::string::npos; at = text.find(kPlace, at + value.size()))
    text.replace(at, kPlace.size(), value);
  return text;
}

std::string LanguageManager::TableFileName(int languageKey) {
  const std::optional<Language> language = LanguageFromKey(languageKey);
  if (!language) return {};
  return std::string(LanguageName(*language)) + std::string(kTableSuffix);
}

std::filesystem::path LanguageManager::TableFolder() const {
  return tableFolder.empty() ? engine::ContentDir() / "streaming" : std::filesystem::path(tableFolder);
}

// The tables ship as plain files beside the game, so they are read directly. A load that fails
// part way keeps what it read so far, and `isReady` tells whether it read everything.
void LanguageManager::LoadLocalizedTextOnAndroid(const std::string& fileName) {
  // Replaces the old table with an empty one, so no text of the previous language survives a
  // failed load.
  localizedText.emplace();
  // Cleared up front so that each early return below leaves it false.
  isReady = false;
  if (fileName.empty()) {
    engine::LogError("the stored language is not one the game has; its texts stay in English");
    return;
  }
  const std::filesystem::path path = TableFolder() / fileName;
  const std::string where = "language table " + path.string();
  std::string text;
  if (!ReadWholeFile(path, text)) {
    engine::LogError(where + " cannot be read; its texts stay in English");
    return;
  }
  // The last two arguments turn exceptions off and allow comments; bad JSON comes back as a
  // discarded value, tested next.
  const nlohmann::json data = nlohmann::json::parse(text, nullptr, false, true);
  // The order matters: indexing a const object with a key it lacks is undefined, so contains is
  // asked first.
  if (data.is_discarded() || !data.is_object() || !data.contains("items") || !data["items"].is_array()) {
    engine::LogError(where + " is not a JSON object with an \"items\" array; its texts stay in English");
    return;
  }
  const nlohmann::json& items = data["items"];
  for (size_t i = 0; i < items.size(); ++i) {
    const nlohmann::json& item = items[i];
    const std::string at = where + " at items[" + std::to_string(i) + "]";
    if (!item.is_object() || !item.contains("key") || !item["key"].is_string() || !item.contains("value") ||
        !item["value"].is_string()) {
      engine::LogError(at + ": expected an object with the strings \"key\" and \"value\"; the rest is not read");
      return;
    }
    // Lowered before the duplicate test, so "Play" and "PLAY" count as the same key; the first
    // one's text stays.
    std::string key = Lower(item["key"].get<std::string>());
    if (localizedText->contains(key)) {
      engine::LogError(at + ": the key \"" + key + "\" is there twice; the rest is not read");
      return;
    }
    localizedText->emplace(std::move(key), item["value"].get<std::string>());
  }
  // Reached when no item was rejected, which includes an empty array.
  isReady = true;
}

void LanguageManager::RefreshComponents() {
  // Must come before the loop, which calls through each reference without checking it.
  std::erase_if(components, [](const engine::Ref<LanguageComponent>& c) { return !c; });
  for (LanguageComponent* component : components) component->ReCheck();
}

}  // namespace game
