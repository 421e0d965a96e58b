/*
 * Gives the game one static way to reach the current world's prefs store. Reads and writes go
 * through Store, which opens a store in memory if there is none, so they work before OpenFile and
 * after Close. Opening another store replaces the current one.
 */
#include "engine/prefs/player_prefs.h"

#include "engine/core/log.h"
#include "engine/core/world_local.h"

namespace engine {
namespace {

// Each world keeps its own prefs (a file or memory).
std::unique_ptr<PrefsStore>& Current() {
  static WorldLocal<std::unique_ptr<PrefsStore>> store;
  return *store;
}

}  // namespace

// The reference is good only until the store is replaced or closed, so fetch it again instead of
// keeping it.
PrefsStore& PlayerPrefs::Store() {
  if (!Current()) {
    LogWarning("prefs: used before a prefs file was opened; keeping them in memory");
    Current() = PrefsStore::OpenInMemory();
  }
  return *Current();
}

// Takes ownership and destroys the previous store. Given null, it ends up with a store in memory
// and a warning, because Store fills the gap.
PrefsStore& PlayerPrefs::UseStore(std::unique_ptr<PrefsStore> store) {
  Current() = std::move(store);
  return Store();
}

PrefsStore& PlayerPrefs::OpenFile(const std::filesystem::path& path) {
  Current().reset();  // close the old file before opening, in case it is the same one
  return UseStore(PrefsStore::OpenFile(path));
}

PrefsStore& PlayerPrefs::OpenInMemory() { return UseStore(PrefsStore::OpenInMemory()); }

// A later read or write doesn't fail but starts a new store in memory, so its changes don't reach
// the closed file.
void PlayerPrefs::Close() { Current().reset(); }

// The default is only returned, not stored, so HasKey stays false after a read of an absent key.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key).value_or(defaultValue); }

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key).value_or(defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  if (auto v = Store().GetString(key)) return std::move(*v);
  return std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

bool PlayerPrefs::HasKey(std::string_view key) { return Store().Has(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Store().Delete(key); }

void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

}  // namespace engine
