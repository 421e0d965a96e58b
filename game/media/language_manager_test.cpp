/*
 * Checks how translation tables are read, looked up and shown on labels. The tests share a fixture
 * that gives them a world, preferences held in memory and a scratch folder, and catches the log in
 * `messages`. A manager reads its table as it wakes, so a test writes the tables and stores the
 * language number first, then makes the manager and looks texts up. Labels take their first text
 * in the next world frame. The last two tests read the shipped content instead of the scratch
 * folder.
 */
#include "game/media/language_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/platform/content_dir.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/text.h"
#include "game/media/language.h"
#include "game/media/language_component.h"

namespace game {
namespace {

// A world with a language manager reading its tables from a scratch folder.
class LanguageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::OpenInMemory();
    // The test's name is part of the folder's, so tests run side by side in separate processes do
    // not delete each other's tables.
    folder = std::filesystem::temp_directory_path() /
             ("parabola_language_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that ended before TearDown may have left tables here, and a test that expects no file
    // would then find one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    previousSink = engine::SetLogSink([this](engine::LogLevel, std::string_view m) { messages.emplace_back(m); });
  }
  void TearDown() override {
    // The sink points at this fixture, and `world` is declared first and so destroyed after
    // `messages`. Left in place, the sink would write to a dead vector if the world logged while
    // being taken down.
    engine::SetLogSink(previousSink);
    std::filesystem::remove_all(folder);
  }

  // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
  // statement, so the file is complete when a manager is made.
  void WriteTable(const std::string& fileName, const std::string& text) {
    std::ofstream(folder / fileName, std::ios::binary) << text;
  }
  // The manager wakes, and loads the stored language, once its object is switched on.
  LanguageManager* MakeManager(const std::string& tableFolder) {
    engine::GameObject* object = world.CreateObject("LanguageManager");
    // Off before the component is added, or the manager could wake before `tableFolder` is set and
    // read the wrong folder.
    object->SetActive(false);
    auto* manager = object->AddComponent<LanguageManager>();
    manager->tableFolder = tableFolder;
    object->SetActive(true);
    return manager;
  }
  LanguageManager* MakeManager() { return MakeManager(folder.string()); }
  engine::Text* MakeLabel(const std::string& key, const std::string& defaultText) {
    engine::GameObject* object = world.CreateObject("Label " + key);
    auto* text = object->AddComponent<engine::Text>();
    text->text = "authored";
    auto* language = object->AddComponent<LanguageComponent>();
    language->key = key;
    language->defaultText = defaultText;
    return text;
  }

  engine::World world;
  std::filesystem::path folder;
  std::vector<std::string> messages;
  engine::LogSink previousSink;
};

TEST_F(LanguageManagerTest, KeysMatchInLowerCaseAndLineBreaksAreMadeInTextsAndDefaults) {
  WriteTable("EN_Language_Data.json", R"({"items": [{"key": "Hello", "value": "Hi-n-there"}]})");
  LanguageManager* manager = MakeManager();
  EXPECT_TRUE(manager->isReady);
  EXPECT_EQ(manager->LookUp("HELLO", "anything"), "Hi\nthere");
  EXPECT_EQ(manager->LookUp("hello", ""), "Hi\nthere");
  EXPECT_EQ(manager->LookUp("missing", "A-n-B"), "A\nB");
  // The first two markers each become a line break; the final "-n" lacks its closing dash and
  // stays as it is.
  EXPECT_EQ(manager->LookUp("missing", "-n--n-end-n"), "\n\nend-n");
}

TEST_F(LanguageManagerTest, TextsTheCodeWritesAreTranslatedWithTheirNumberFilledIn) {
  EXPECT_EQ(LanguageManager::Format("offer", "You only get {0} stars-n-Watch", "2"), "You only get 2 stars\nWatch")
      << "without a manager: the default";
  WriteTable("EN_Language_Data.json", R"({"items": [{"key": "offer", "value": "{0} of {0}-n-stars"}]})");
  MakeManager();
  // Both {0} are replaced by a value that holds {0} itself; filling the result again would find a
  // new one each time and never finish.
  EXPECT_EQ(LanguageManager::Format("offer", "unused", "{0}1"), "{0}1 of {0}1\nstars") << "a value holding {0} is not filled again";
  EXPECT_EQ(LanguageManager::Translate("missing", "LEVEL"), "LEVEL");
}

TEST_F(LanguageManagerTest, TheStoredLanguageNamesTheTableThatIsLoaded) {
  for (int key = 0; key < kLanguageCount; ++key)
    WriteTable(LanguageManager::TableFileName(key),
               R"({"items": [{"key": "which", "value": ")" + std::to_string(key) + R"("}]})");
  // The tables were written under the names TableFileName gives, which would agree with any
  // naming, so one name is spelled out.
  EXPECT_EQ(LanguageManager::TableFileName(3), "KOR_Language_Data.json");
  engine::PlayerPrefs::SetInt("Language_Key", 3);
  EXPECT_EQ(MakeManager()->LookUp("which", "none"), "3");
}

TEST_F(LanguageManagerTest, BeforeAnyTableEveryLookUpIsItsDefault) {
  engine::GameObject* object = world.CreateObject("Asleep");
  object->SetActive(false);
  auto* manager = object->AddComponent<LanguageManager>();
  // Never loaded is an empty optional, which differs from a failed load: that leaves a table,
  // perhaps with nothing in it.
  EXPECT_FALSE(manager->localizedText.has_value());
  EXPECT_EQ(manager->LookUp("play", "PLAY-n-NOW"), "PLAY\nNOW");
}

// Each broken table keeps the items read before the fault, leaves the rest to the defaults and
// says which file and where.
TEST_F(LanguageManagerTest, ABrokenTableKeepsWhatCameBeforeTheFault) {
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    std::vector<std::string> kept;
    const char* message;
  };
  // Items count from 0. In the first case "A" becomes "a" and clashes at items[2], so a and b stay
  // and c is not reached. Text that does not parse keeps nothing, not even the whole item in front
  // of the break.
  const std::vector<Case> cases{
      {"duplicate key", R"({"items": [{"key": "a", "value": "1"}, {"key": "b", "value": "2"},
                                      {"key": "A", "value": "3"}, {"key": "c", "value": "4"}]})",
       {"a", "b"}, "items[2]"},
      {"item without a value", R"({"items": [{"key": "a", "value": "1"}, {"key": "b"}, {"key": "c", "value": "3"}]})",
       {"a"}, "items[1]"},
      {"value not text", R"({"items": [{"key": "a", "value": 7}]})", {}, "items[0]"},
      {"invalid JSON", R"({"items": [{"key": "a", "value": "1"},)", {}, "EN_Language_Data.json"},
      {"no items", R"({"entries": []})", {}, "\"items\""},
      {"missing file", nullptr, {}, "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the last case's table, without which the missing-file case would read it.
    std::filesystem::remove(folder / "EN_Language_Data.json");
    if (c.text) WriteTable("EN_Language_Data.json", c.text);
    messages.clear();
    LanguageManager* manager = MakeManager();
    EXPECT_FALSE(manager->isReady);
    ASSERT_TRUE(manager->localizedText.has_value());
    std::vector<std::string> kept;
    for (const auto& [key, value] : *manager->localizedText) kept.push_back(key);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(manager->LookUp("c", "default"), "default");
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(c.message), std::string::npos) << messages.back();
    // A second manager removes its own object, so this one has to go before the next case makes
    // another.
    world.DestroyImmediate(manager->gameObject());
  }
}

TEST_F(LanguageManagerTest, ChangingTheLanguageStoresItAndRelabelsEveryLabel) {
  WriteTable("EN_Language_Data.json", R"({"items": [{"key": "play", "value": "PLAY"}]})");
  WriteTable("JP_Language_Data.json", R"({"items": [{"key": "play", "value": "プレイ"}]})");
  LanguageManager* manager = MakeManager();
  engine::Text* play = MakeLabel("PLAY", "PLAY");
  engine::Text* other = MakeLabel("other", "Other-n-text");
  world.Frame(1.0f / 60);
  EXPECT_EQ(play->text, "PLAY");
  EXPECT_EQ(other->text, "Other\ntext");

  manager->ChangeLanguage(static_cast<int>(Language::JP));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Language_Key", 0), 2);
  // No frame has run since the change: the labels are rewritten inside ChangeLanguage.
  EXPECT_EQ(play->text, "プレイ");
  EXPECT_EQ(other->text, "Other\ntext");

  world.DestroyImmediate(other->gameObject());
  manager->ChangeLanguage(9);  // no such language: nothing changes
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Language_Key", 0), 2);
  EXPECT_EQ(play->text, "プレイ");
  manager->ChangeLanguage(0);
  EXPECT_EQ(play->text, "PLAY");
}

TEST_F(LanguageManagerTest, AStoredNumberThatIsNoLanguageLeavesTheDefaults) {
  engine::PlayerPrefs::SetInt("Language_Key", -1);
  LanguageManager* manager = MakeManager();
  EXPECT_TRUE(manager->localizedText.has_value() && manager->localizedText->empty());
  EXPECT_FALSE(manager->isReady);
  EXPECT_FALSE(messages.empty());
}

TEST_F(LanguageManagerTest, ALabelWithoutAManagerReportsItselfAndLeavesTheLabelAsAuthored) {
  engine::Text* label = MakeLabel("play", "PLAY");
  world.Frame(1.0f / 60);
  EXPECT_EQ(label->text, "authored");
  EXPECT_EQ(label->gameObject()->GetComponent<LanguageComponent>(), nullptr);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "ADD LOI LANGUAGE COMPONENT +Label play");
}

TEST_F(LanguageManagerTest, ASecondManagerRemovesItsOwnObject) {
  LanguageManager* first = MakeManager();
  // Held by a Ref, which turns empty once the object is gone; a raw pointer could not be tested
  // after the frame.
  engine::Ref<LanguageManager> second = MakeManager();
  world.Frame(1.0f / 60);
  EXPECT_EQ(LanguageManager::Instance.get(), first);
  EXPECT_FALSE(second);
}

// The shipped tables: every one reads whole and has a text for every key of the English one.
TEST_F(LanguageManagerTest, EveryShippedTableTranslatesEveryEnglishKey) {
  const std::filesystem::path shipped = std::filesystem::path(PARABOLA_CONTENT_DIR) / "streaming";
  auto keysOf = [&](int language) {
    std::ifstream in(shipped / LanguageManager::TableFileName(language));
    // The last argument turns parse exceptions off, so a broken file gives a discarded value and
    // then an empty key set, which fails the checks below.
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    std::set<std::string> keys;
    if (data.is_discarded()) return keys;
    for (const auto& item : data["items"]) keys.insert(item["key"].get<std::string>());
    return keys;
  };
  const std::set<std::string> english = keysOf(0);
  // Without a floor, tables that all failed to read would compare equal as empty sets.
  ASSERT_GT(english.size(), 10u);
  LanguageManager* manager = MakeManager(shipped.string());
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(LanguageManager::TableFileName(language));
    EXPECT_EQ(keysOf(language), english);
    manager->LoadLocalizedText(LanguageManager::TableFileName(language));
    EXPECT_TRUE(manager->isReady);
    for (const auto& [key, value] : *manager->localizedText) EXPECT_FALSE(value.empty()) << key;
  }
}

// Every keyed label of the shipped screens names a key of the English table, and its default
// text is the English text, so a missing table shows what the English one would.
TEST_F(LanguageManagerTest, EveryKeyedLabelOfTheShippedScreensIsInTheEnglishTable) {
  const std::filesystem::path content(PARABOLA_CONTENT_DIR);
  LanguageManager* manager = MakeManager((content / "streaming").string());
  ASSERT_TRUE(manager->isReady);
  int labels = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content / "prefabs")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = std::filesystem::relative(entry.path(), content / "prefabs").replace_extension().generic_string();
    engine::GameObject* prefab = engine::Resources::LoadPrefab(name);
    if (!prefab) continue;
    for (const LanguageComponent* label : prefab->GetComponentsInChildren<LanguageComponent>(true)) {
      SCOPED_TRACE(name + ": " + label->key);
      ++labels;
      // The default goes through LookUp too, so its "-n-" markers become line breaks before the
      // two are compared. A key the table lacks gives "(missing)", which does not match the
      // default.
      EXPECT_EQ(manager->LookUp(label->key, "(missing)"), manager->LookUp("", label->defaultText));
    }
  }
  // Fails if the walk found too few labels, which would otherwise pass with little or nothing
  // compared.
  EXPECT_GT(labels, 20);
}

}  // namespace
}  // namespace game
