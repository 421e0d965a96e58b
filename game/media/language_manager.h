#pragma once
// Holds the key -> text table of the chosen language and answers the labels' look-ups. The
// tables are JSON files in content/streaming/ ("items": [{"key", "value"}, …]); keys compare in
// lower case, and "-n-" in a text is a line break. A key the table lacks, or no table at all,
// gives the label's own default text, so a broken or missing table leaves the English
// defaults the screens are authored with. The manager's object outlives scene loads; a second
// manager made later removes its own object.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "game/media/language_component.h"

namespace game {

class LanguageManager : public engine::Behaviour {
  PARABOLA_COMPONENT(LanguageManager, engine::Behaviour)
 public:
  static inline engine::WorldRef<LanguageManager> Instance;
  static constexpr std::string_view kTableSuffix = "_Language_Data.json";
  static constexpr std::string_view kLineBreak = "-n-";

  void Awake() override;

  // The table's text for `key` when it has one, else `defaultText`; "-n-" becomes a line break.
  std::string LookUp(std::string_view key, std::string_view defaultText) const;
  // LookUp on the current manager, or just the default (with its line breaks) when there is none:
  // for texts the code writes ("LEVEL " + number).
  static std::string Translate(std::string_view key, std::string_view defaultText);
  // Translate, with every "{0}" in the text replaced by `value` ("You only get {0} stars").
  static std::string Format(std::string_view key, std::string_view defaultText, std::string_view value);
  // Makes this the one manager (or removes this object), then loads the stored language.
  void Init();
  // Loads language `key`'s table, stores the choice and relabels every registered label. A
  // number that is no language changes nothing.
  void ChangeLanguage(int key);
  // Replaces the table with the one in the named file of the streaming folder.
  void LoadLocalizedText(const std::string& fileName);
  void AddComponent(LanguageComponent* component);

  void Visit(engine::FieldVisitor& v) override;
  // "KOR_Language_Data.json" for 3; empty for a number that is no language.
  static std::string TableFileName(int languageKey);
  // Where the tables are read from: `tableFolder`, or content/streaming/ when it is empty.
  std::filesystem::path TableFolder() const;

  std::string tableFolder;

  // Empty until a table is loaded; none before the first load starts.
  std::optional<std::map<std::string, std::string, std::less<>>> localizedText;
  bool isReady = false;  // the last load read its whole table
  std::vector<engine::Ref<LanguageComponent>> components;

 private:
  // Makes this the instance when there is none; false when another manager already is.
  bool BecomeInstance();
  void LoadLocalizedTextOnAndroid(const std::string& fileName);
  void RefreshComponents();
};

}  // namespace game
