#pragma once
// The preference store: keys mapped to an int, a float or a text, kept in an SQLite database.
//
// Durability: the database runs in WAL mode with synchronous=FULL, and every Set or Delete is
// its own transaction, committed (and the log synced) before the call returns. A process
// killed right after a Set finds the value on the next start, and so does a machine that loses
// power. (synchronous=NORMAL would also survive a killed process, but could drop the last writes
// on a power cut; prefs are written a few times per round, so the sync is affordable.)
//
// Reads always go to the database: there is no cache that could disagree with the file. The
// one exception is a write that fails (disk full, read-only file): its value is kept in this
// object's memory so that the rest of the session sees it, and it is lost at exit. Each kind of
// failure is reported once, naming the file.
//
// A file that is not a prefs database (not SQLite, damaged, another schema) is never deleted or
// overwritten: it is renamed to "<file>.corrupt-YYYYMMDD-HHMMSS" with one message, and play goes
// on with fresh prefs in a new file. A file that cannot be opened at all (no permission) is left
// alone; the session then keeps its prefs in memory.
//
// Each world has a store of its own (PlayerPrefs); one store is used by one thread at a time.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/pref_entry.h"

namespace engine {

class PrefsStore {
 public:
  // Opens (or creates) the database at `path`, creating its folder. Never fails: when the file
  // cannot be used, the problem is logged and the store lives in memory (persistent() false).
  static std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& path);

  // A store that lives in memory only (tests, replays, the solver's throws), without SQLite.
  static std::unique_ptr<PrefsStore> OpenInMemory();

  // Where the game keeps its prefs unless told otherwise: UserDataDir()/prefs.db.
  static std::filesystem::path DefaultPath();

  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // A value of the asked type, or nullopt when the key is absent or holds another type.
  std::optional<int> GetInt(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;
  // The value whatever its type, or nullopt when absent.
  std::optional<PrefValue> Get(std::string_view key) const;
  bool Has(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Set(std::string_view key, const PrefValue& value);
  void Delete(std::string_view key);
  void DeleteAll();

  // Every stored pref, sorted by key (byte order).
  std::vector<PrefEntry> Entries() const;

  // The database file asked for (also when it could not be used); empty for OpenInMemory.
  const std::filesystem::path& path() const;
  // True when writes go to a file (false for in-memory stores and for files that could not be
  // opened). A persistent store whose writes fail still reports true.
  bool persistent() const;
  // True once a write could not be saved; some values then live in memory only.
  bool hasUnsavedChanges() const;

  struct Impl;

 private:
  explicit PrefsStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
