#pragma once
// The game's preference API: static calls by key, as the game code expects them. Readers pass
// their default, which is returned when the key is absent or holds another type (an int read
// as a float gives the float default). Every write is committed at once, so there is no Save.
//
// The calls go to the current store, which the program opens once at start-up (OpenFile with
// PrefsStore::DefaultPath() or the --prefs path; OpenInMemory in tests). Used before any store
// is opened, the prefs live in memory, with one warning.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_store.h"

namespace engine {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Opens a store and makes it current (the previous one is closed).
  static PrefsStore& OpenFile(const std::filesystem::path& path);
  static PrefsStore& OpenInMemory();
  // Makes `store` current, taking it over.
  static PrefsStore& UseStore(std::unique_ptr<PrefsStore> store);
  // The current store.
  static PrefsStore& Store();
  // Closes the current store; the next call opens an in-memory one.
  static void Close();
};

}  // namespace engine
