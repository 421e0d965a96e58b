/*
 * Implements the store on one Impl, which works either as a plain map (memoryOnly) or as an SQLite
 * connection with cached statements. Opening validates the file, moves a damaged one aside and
 * tries once more, and falls back to the map when no database can be used. Reads consult the
 * overlay of failed writes (`unsaved` and `unsavedClearedAll`) before the table, and writes update
 * that overlay from their result code. The statements exist only after a successful TryOpen, so
 * memoryOnly is tested before one is used.
 */
#include "engine/prefs/prefs_store.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <set>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/user_data_dir.h"
#include "engine/platform/wall_clock.h"

namespace engine {
namespace {

// Marks the database as ours (the "application id" field of the SQLite header): "PRBL".
constexpr int kApplicationId = 0x5052424C;
// How long SQLite waits for another connection's lock before giving SQLITE_BUSY. That code is not
// damage, so a locked file is not moved aside, and a write that times out lands in `unsaved`.
constexpr int kBusyTimeoutMs = 250;

// `value` has no declared type, so SQLite converts nothing: the text "12" stays a text. The
// primary key is what makes INSERT OR REPLACE overwrite the old row.
const char* const kCreateSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;";

// Key texts for binding: an empty string_view may carry a null pointer, which SQLite would
// bind as NULL rather than as the empty text.
const char* TextPtr(std::string_view s) { return s.empty() ? "" : s.data(); }

// Resets a cached statement when a call is done with it, so that no read transaction stays
// open (an open one would hold back WAL checkpoints) and no binding outlives its text.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
  ~StatementUse() {
    // The result is ignored because reset repeats the error of the last step, which the caller has
    // already taken.
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return s_; }

 private:
  // Borrowed; Impl::Close finalizes it.
  sqlite3_stmt* s_;
};

// Decides whether opening may rename the file, so locks, permissions and I/O errors must not
// count. Extended codes keep the primary code in the low byte: 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Percent-encodes a path for an SQLite "file:" URI.
std::string FileUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  // Taken as unsigned so that a byte such as 0xC3 prints as two digits and fits `buf`. "a b?.db"
  // becomes "file:a%20b%3F.db"; a bare "?" would start the URI's parameters.
  for (unsigned char c : path.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      uri += buf;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri;
}

// Resolves to one second, so two calls can give the same stamp; MoveAside then adds a number.
std::string LocalStamp() {
  const std::time_t t = std::chrono::system_clock::to_time_t(WallClock::Now());
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// Decodes the (kind, value) columns of a row, or nullopt when they do not make a valid value
// (a row edited by hand, an integer beyond 32 bits).
std::optional<PrefValue> DecodeRow(sqlite3_stmt* s, int kindColumn, std::optional<PrefKind> only) {
  const int kind = sqlite3_column_int(s, kindColumn);
  // Tested before the value is touched, so asking for an int under a text key copies no text.
  if (only && kind != static_cast<int>(*only)) return std::nullopt;
  // Both queries select `value` right after `kind`: `get` has kind in column 0, `list` in column 1
  // after the key.
  const int valueColumn = kindColumn + 1;
  // Read before the value itself, since SQLite leaves the type undefined once a column has been
  // converted.
  const int type = sqlite3_column_type(s, valueColumn);
  // A kind number outside 0 to 2 matches no case and ends as nullopt.
  switch (static_cast<PrefKind>(kind)) {
    case PrefKind::Int: {
      if (type != SQLITE_INTEGER) return std::nullopt;
      const sqlite3_int64 v = sqlite3_column_int64(s, valueColumn);
      // 2147483648, one above the largest int, reads as absent rather than wrapping round.
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
      return PrefValue(std::in_place_index<0>, static_cast<int>(v));
    }
    case PrefKind::Float:
      // SQLite stores NaN as NULL; reading it back as NaN keeps the round trip.
      if (type == SQLITE_NULL) return PrefValue(std::in_place_index<1>, std::numeric_limits<float>::quiet_NaN());
      // A whole number entered by hand, such as 2, is an SQLite integer and still reads as 2.0.
      if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
      return PrefValue(std::in_place_index<1>, static_cast<float>(sqlite3_column_double(s, valueColumn)));
    case PrefKind::String: {
      if (type != SQLITE_TEXT && type != SQLITE_BLOB) return std::nullopt;
      const void* data = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(s, valueColumn))
                                             : sqlite3_column_blob(s, valueColumn);
      // Asked for after the pointer, the order SQLite requires. The byte count keeps texts with
      // embedded zero bytes whole, and an empty blob gives a null pointer, hence the "" below.
      const int size = sqlite3_column_bytes(s, valueColumn);
      return PrefValue(std::in_place_index<2>, std::string(static_cast<const char*>(data ? data : ""),
                                                           static_cast<std::size_t>(size)));
    }
  }
  return std::nullopt;
}

}  // namespace

struct PrefsStore::Impl {
  // Damaged leads to MoveAside and one more attempt; Inaccessible leaves the file in place and the
  // session goes on in memory.
  enum class Outcome { Ok, Damaged, Inaccessible };
  struct Attempt {
    Outcome outcome;
    std::string reason;
  };

  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  sqlite3_stmt* list = nullptr;

  std::filesystem::path path;  // empty for in-memory
  // In memory: `values` is the whole store and SQLite is not used (a headless run or a solver's
  // throw opens one per session, and an SQLite database costs more than the session's reads).
  bool memoryOnly = false;
  bool persistent = false;
  // Set by TryOpen. Writes are still handed to SQLite, which refuses them, and Settle then keeps
  // their values in `unsaved`.
  bool readOnly = false;

  // Values whose write did not reach the file: key -> value, or nullopt for a deletion.
  // After a failed DeleteAll, everything not in the map reads as absent.
  std::map<std::string, std::optional<PrefValue>, std::less<>> unsaved;
  bool unsavedClearedAll = false;
  std::map<std::string, PrefValue, std::less<>> values;  // in memory only
  // Primary result codes already logged, so a full disk met by every save gives one message.
  std::set<int> reportedWrite;
  std::set<int> reportedRead;

  ~Impl() { Close(); }

  std::string Name() const { return path.empty() ? std::string("in-memory prefs") : path.string(); }

  // Statements go first, because sqlite3_close refuses to close while one is left. Everything is
  // nulled and finalize accepts null, so a second run, as from the destructor after a failed open,
  // does nothing.
  void Close() {
    for (sqlite3_stmt** s : {&get, &put, &remove, &removeAll, &list}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
    if (db != nullptr) sqlite3_close(db);
    db = nullptr;
  }

  std::string Error(int rc) const {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
      const char* detail = sqlite3_errmsg(db);
      if (detail != nullptr && text != detail) text += std::string(" (") + detail + ")";
    }
    return text;
  }

  // Runs a statement that yields one integer (or none).
  int QueryInt(const char* sql, int& out) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(s);
      if (rc == SQLITE_ROW) {
        out = sqlite3_column_int(s, 0);
        rc = SQLITE_OK;
      } else if (rc == SQLITE_DONE) {
        // A statement without rows is no error: `out` keeps the value the caller put there.
        rc = SQLITE_OK;
      }
    }
    sqlite3_finalize(s);
    return rc;
  }

  // Runs a statement that yields text rows; collects them.
  int QueryTexts(const char* sql, std::vector<std::string>& out, int column = 0) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    // SQLITE_OK can only come from prepare; after that, rows keep the loop going and DONE or an
    // error ends it.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
      rc = sqlite3_step(s);
      if (rc == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(s, column);
        out.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
      }
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  Attempt Fail(int rc, const std::string& what) {
    return {IsDamage(rc) ? Outcome::Damaged : Outcome::Inaccessible, what + Error(rc)};
  }

  bool Prepare() {
    // The persistent flag tells SQLite that the statement will be kept and reused for a long time.
    const auto prep = [this](const char* sql, sqlite3_stmt** s) {
      return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, s, nullptr) == SQLITE_OK;
    };
    // Needs the table to exist, so TryOpen calls it last. It stops at the first failure, and the
    // caller's Close finalizes those already prepared.
    return prep("SELECT kind, value FROM prefs WHERE key = ?1", &get) &&
           prep("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", &put) &&
           prep("DELETE FROM prefs WHERE key = ?1", &remove) && prep("DELETE FROM prefs", &removeAll) &&
           prep("SELECT key, kind, value FROM prefs ORDER BY key", &list);
  }

  Attempt OpenConnection(const std::string& name, int flags) {
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
      // SQLite hands back a connection even when opening fails: the message is read from it first,
      // then Close frees it.
      Attempt a{Outcome::Inaccessible, Error(rc)};
      Close();
      return a;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return {Outcome::Ok, {}};
  }

  // Opens the file and checks that it is a sound prefs database, creating the schema in a new
  // (empty) file. Leaves the connection open only on success.
  Attempt TryOpen() {
    Attempt a = OpenConnection(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (a.outcome != Outcome::Ok) return a;
    // SQLITE_OPEN_READWRITE quietly falls back to read-only access on a write-protected file, so
    // the actual mode is asked for.
    readOnly = sqlite3_db_readonly(db, "main") == 1;

    int appId = 0;
    // Opening does not read the file. This query is the first to do so, and a file that is not
    // SQLite shows up here as SQLITE_NOTADB.
    int rc = QueryInt("PRAGMA application_id", appId);
    if (rc != SQLITE_OK && !IsDamage(rc) && (readOnly || (rc & 0xFF) == SQLITE_CANTOPEN || (rc & 0xFF) == SQLITE_READONLY)) {
      // A WAL database in a read-only folder cannot get its shared-memory file, even when the
      // file itself is writable; read it as an unchanging file instead, so the saved progress
      // still shows.
      Close();
      a = OpenConnection(FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
      if (a.outcome != Outcome::Ok) return a;
      readOnly = true;
      rc = QueryInt("PRAGMA application_id", appId);
    }
    if (rc != SQLITE_OK) return CloseWith(Fail(rc, ""));

    int objects = 0;
    rc = QueryInt("SELECT count(*) FROM sqlite_schema", objects);
    if (rc != SQLITE_OK) return CloseWith(Fail(rc, ""));

    // A file just created has neither an id nor objects. An id of 0 with, say, 3 objects is a
    // foreign database and takes the next branch.
    if (appId == 0 && objects == 0) {
      if (readOnly) return CloseWith({Outcome::Inaccessible, "the file is empty and read-only"});
      // One transaction, so the table and the id appear together. A table without the id, left by
      // a process killed in between, would be taken for another program's database on the next
      // start.
      const std::string create = std::string("BEGIN; ") + kCreateSchema + " PRAGMA application_id = " +
                                 std::to_string(kApplicationId) + "; COMMIT;";
      rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return CloseWith(Fail(rc, "cannot create the prefs table: "));
    } else if (appId != kApplicationId) {
      return CloseWith({Outcome::Damaged, "it is an SQLite database of another program"});
    } else {
      std::vector<std::string> columns;
      // Column 1 of table_info is the column's name. A missing table gives no rows, and the empty
      // list fails the comparison too.
      rc = QueryTexts("PRAGMA table_info(prefs)", columns, 1);
      if (rc != SQLITE_OK) return CloseWith(Fail(rc, ""));
      if (columns != std::vector<std::string>{"key", "kind", "value"}) {
        return CloseWith({Outcome::Damaged, "its prefs table has the wrong layout"});
      }
    }

    std::vector<std::string> problems;
    // Gives the single row "ok" for a sound file, otherwise one row for each problem, of which the
    // first becomes the reason.
    rc = QueryTexts("PRAGMA quick_check", problems);
    if (rc != SQLITE_OK) return CloseWith(Fail(rc, ""));
    if (problems.empty() || problems.front() != "ok") {
      return CloseWith({Outcome::Damaged, problems.empty() ? std::string("integrity check failed") : problems.front()});
    }

    if (!readOnly) {
      std::vector<std::string> mode;
      rc = QueryTexts("PRAGMA journal_mode=WAL", mode);
      if (rc != SQLITE_OK || mode.empty() || mode.front() != "wal") {
        // Still safe: the rollback journal with synchronous=FULL commits durably too.
        LogWarning("prefs: " + Name() + ": write-ahead logging unavailable, using the rollback journal");
      }
      rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return CloseWith(Fail(rc, ""));
    }
    if (!Prepare()) return CloseWith({Outcome::Inaccessible, Error(sqlite3_errcode(db))});
    return {Outcome::Ok, {}};
  }

  // The argument is built before the body runs, so Fail can still read the connection's error
  // message.
  Attempt CloseWith(Attempt a) {
    Close();
    return a;
  }

  // Renames the damaged file (and its journal files) to "<file>.corrupt-<stamp>", never over an
  // existing file. Returns the new name, or nullopt with the reason.
  std::optional<std::filesystem::path> MoveAside(std::string& why) {
    static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
    const std::string base = path.string() + ".corrupt-" + LocalStamp();
    std::string target = base;
    std::error_code ec;
    // Tries the plain name, then "-2" up to "-1000", and gives up when all 1000 are taken. A name
    // is free only if its journal names are free as well.
    for (int n = 2;; ++n) {
      bool free = !std::filesystem::exists(target, ec);
      for (const char* c : kCompanions) free = free && !std::filesystem::exists(target + c, ec);
      if (free) break;
      if (n > 1000) {
        why = "no free name beside it";
        return std::nullopt;
      }
      target = base + "-" + std::to_string(n);
    }
    // The database moves first: if this fails, nothing has moved and it still sits beside its
    // journals.
    std::filesystem::rename(path, target, ec);
    if (ec) {
      why = ec.message();
      return std::nullopt;
    }
    // A journal left beside a fresh file would be replayed into it: it must move too.
    for (const char* c : kCompanions) {
      const std::filesystem::path from = path.string() + c;
      if (!std::filesystem::exists(from, ec)) continue;
      // Keeps the suffix after the new name, so the moved database still finds its own journal.
      std::filesystem::rename(from, target + c, ec);
      if (ec) {
        why = "moved the file to " + target + " but not its journal " + from.string() + ": " + ec.message();
        // Returning no name keeps OpenFile from creating a fresh database next to the journal left
        // behind.
        return std::nullopt;
      }
    }
    return target;
  }

  void ReportWrite(int rc, std::string_view key) {
    // insert() reports false for a code already in the set, which ends the call silently.
    if (!reportedWrite.insert(rc & 0xff).second) return;
    LogError("prefs: cannot save \"" + std::string(key) + "\" to " + Name() + ": " + Error(rc) +
             "; changes are kept for this session only");
  }

  void ReportRead(int rc) {
    // Kept apart from the write codes, so a code already logged for a save is logged again when a
    // read meets it.
    if (!reportedRead.insert(rc & 0xff).second) return;
    LogError("prefs: cannot read " + Name() + ": " + Error(rc) + "; using defaults");
  }

  // The order matters: failed writes are newer than the table, and a failed DeleteAll hides the
  // table, so both are checked before it is read.
  std::optional<PrefValue> Read(std::string_view key, std::optional<PrefKind> only) {
    if (const auto it = unsaved.find(key); it != unsaved.end()) {
      // An empty entry is a deletion that failed, so the row still in the file must not show. A
      // value of another kind also ends here instead of falling back to the older row.
      if (!it->second || (only && static_cast<PrefKind>(it->second->index()) != *only)) return std::nullopt;
      return it->second;
    }
    if (unsavedClearedAll) return std::nullopt;
    if (memoryOnly) {
      const auto it = values.find(key);
      if (it == values.end() || (only && static_cast<PrefKind>(it->second.index()) != *only)) return std::nullopt;
      return it->second;
    }
    StatementUse use(get);
    // SQLITE_STATIC makes SQLite keep the pointer without a copy; `use` clears the binding while
    // `key` is still alive.
    sqlite3_bind_text(get, 1, TextPtr(key), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(get);
    // The value is copied out before `use` resets the statement, which would invalidate the
    // column's memory.
    if (rc == SQLITE_ROW) return DecodeRow(get, 0, only);
    if (rc != SQLITE_DONE) ReportRead(rc);
    return std::nullopt;
  }

  // Records the outcome of a write of `key`: its value, or null for a deletion.
  void Settle(int rc, std::string_view key, const PrefValue* value) {
    const auto remember = [&] {
      unsaved.insert_or_assign(std::string(key), value ? std::optional<PrefValue>(*value) : std::nullopt);
    };
    if (rc == SQLITE_DONE) {
      // The table still holds rows that DeleteAll could not remove, and reads skip it. Even a
      // value that was saved must stay in the overlay to be seen.
      if (unsavedClearedAll) {
        remember();
      } else if (const auto it = unsaved.find(key); it != unsaved.end()) {
        // If saving 5 failed and saving 6 now succeeds, a leftover 5 would go on hiding the 6 in
        // the file.
        unsaved.erase(it);
      }
      return;
    }
    ReportWrite(rc, key);
    remember();
  }

  void Write(std::string_view key, const PrefValue& value) {
    if (memoryOnly) {
      values.insert_or_assign(std::string(key), value);
      return;
    }
    int rc;
    {
      StatementUse use(put);
      sqlite3_bind_text(put, 1, TextPtr(key), static_cast<int>(key.size()), SQLITE_STATIC);
      // The variant index is stored in the file, so reordering PrefValue's alternatives would
      // change the meaning of existing rows.
      sqlite3_bind_int(put, 2, static_cast<int>(value.index()));
      if (const int* i = std::get_if<0>(&value)) {
        sqlite3_bind_int(put, 3, *i);
      } else if (const float* f = std::get_if<1>(&value)) {
        if (std::isnan(*f)) {
          sqlite3_bind_null(put, 3);
        } else {
          // A double holds any float exactly, so the cast back in DecodeRow restores the same
          // value.
          sqlite3_bind_double(put, 3, static_cast<double>(*f));
        }
      } else {
        const std::string& s = std::get<2>(value);
        sqlite3_bind_text(put, 3, TextPtr(s), static_cast<int>(s.size()), SQLITE_STATIC);
      }
      // No transaction is open, so SQLite commits within this step; SQLITE_DONE means that the row
      // is stored.
      rc = sqlite3_step(put);
    }
    Settle(rc, key, &value);
  }

  void Delete(std::string_view key) {
    if (memoryOnly) {
      if (const auto it = values.find(key); it != values.end()) values.erase(it);
      return;
    }
    int rc;
    {
      StatementUse use(remove);
      sqlite3_bind_text(remove, 1, TextPtr(key), static_cast<int>(key.size()), SQLITE_STATIC);
      // A DELETE that matches no row also gives SQLITE_DONE, so deleting an absent key is a
      // success.
      rc = sqlite3_step(remove);
    }
    Settle(rc, key, nullptr);
  }

  void DeleteAll() {
    if (memoryOnly) {
      values.clear();
      return;
    }
    int rc;
    {
      StatementUse use(removeAll);
      rc = sqlite3_step(removeAll);
    }
    // Right for both results: after a success the table is empty, and after a failure the flag
    // hides it. Earlier failed writes are cleared either way.
    unsaved.clear();
    // A later DeleteAll that succeeds sets this back to false, and reads use the table again.
    unsavedClearedAll = rc != SQLITE_DONE;
    if (rc != SQLITE_DONE) ReportWrite(rc, "*");
  }

  std::vector<PrefEntry> Entries() {
    // A map lets the overlay replace or remove rows by key, and its string order is the byte order
    // that callers are promised.
    std::map<std::string, PrefValue, std::less<>> all;
    if (memoryOnly) all = values;
    if (!unsavedClearedAll && !memoryOnly) {
      StatementUse use(list);
      int rc;
      while ((rc = sqlite3_step(list)) == SQLITE_ROW) {
        const auto* k = static_cast<const char*>(sqlite3_column_blob(list, 0));
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(list, 0)));
        // A row that does not decode is left out, in line with Read, which treats it as absent.
        if (auto v = DecodeRow(list, 1, std::nullopt)) all.insert_or_assign(std::move(key), std::move(*v));
      }
      // After an error midway, the rows read so far stay in the result.
      if (rc != SQLITE_DONE) ReportRead(rc);
    }
    // Applied after the table so that unsaved values win and failed deletions hide their rows.
    for (const auto& [key, value] : unsaved) {
      if (value) {
        all.insert_or_assign(key, *value);
      } else {
        all.erase(key);
      }
    }
    std::vector<PrefEntry> out;
    out.reserve(all.size());
    for (auto& [key, value] : all) out.push_back({key, std::move(value)});
    return out;
  }
};

PrefsStore::PrefsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to destroy it.
PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
  auto impl = std::make_unique<Impl>();
  impl->memoryOnly = true;
  // The constructor is private, which rules out make_unique.
  return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(impl)));
}

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const std::filesystem::path& path) {
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  Impl::Attempt a{Impl::Outcome::Inaccessible, {}};
  bool reported = false;

  std::error_code ec;
  // A bare file name has no folder to create, and a folder that already exists is no error.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    a.reason = "cannot create its folder: " + ec.message();
  } else {
    a = impl->TryOpen();
  }
  if (a.outcome == Impl::Outcome::Damaged) {
    std::string why;
    if (const auto aside = impl->MoveAside(why)) {
      LogError("prefs: " + path.string() + " is damaged (" + a.reason + "); moved it to " + aside->string() +
               " and started with fresh prefs");
      a = impl->TryOpen();
      // Treated as a plain failure, so one open moves at most one file aside.
      if (a.outcome == Impl::Outcome::Damaged) a.outcome = Impl::Outcome::Inaccessible;
    } else {
      LogError("prefs: " + path.string() + " is damaged (" + a.reason + ") and could not be moved aside (" + why +
               "); prefs are kept in memory for this session");
      reported = true;
    }
  }
  if (a.outcome != Impl::Outcome::Ok) {
    if (!reported) {
      LogError("prefs: cannot open " + path.string() + " (" + a.reason + "); prefs are kept in memory for this session");
    }
    // From here on the map serves all calls; `path` stays set, so path() still names the file
    // asked for.
    impl->Close();
    impl->memoryOnly = true;
    impl->persistent = false;
  } else {
    impl->persistent = true;
    if (impl->readOnly) {
      LogWarning("prefs: " + path.string() + " is read-only; changes are kept for this session only");
      // The warning above already covers refused writes, so ReportWrite stays silent about this
      // code.
      impl->reportedWrite.insert(SQLITE_READONLY);
    }
  }
  return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(impl)));
}

std::filesystem::path PrefsStore::DefaultPath() { return UserDataDir() / "prefs.db"; }

std::optional<int> PrefsStore::GetInt(std::string_view key) const {
  auto v = impl_->Read(key, PrefKind::Int);
  // Read has filtered by kind, so std::get cannot throw here; the float and text readers rely on
  // the same.
  return v ? std::optional<int>(std::get<0>(*v)) : std::nullopt;
}

std::optional<float> PrefsStore::GetFloat(std::string_view key) const {
  auto v = impl_->Read(key, PrefKind::Float);
  return v ? std::optional<float>(std::get<1>(*v)) : std::nullopt;
}

std::optional<std::string> PrefsStore::GetString(std::string_view key) const {
  auto v = impl_->Read(key, PrefKind::String);
  return v ? std::optional<std::string>(std::move(std::get<2>(*v))) : std::nullopt;
}

std::optional<PrefValue> PrefsStore::Get(std::string_view key) const { return impl_->Read(key, std::nullopt); }

// Goes through the full read, so a row whose value does not decode counts as absent.
bool PrefsStore::Has(std::string_view key) const { return impl_->Read(key, std::nullopt).has_value(); }

// The explicit index fixes the stored kind, with no overload choice among the variant's
// alternatives.
void PrefsStore::SetInt(std::string_view key, int value) { impl_->Write(key, PrefValue(std::in_place_index<0>, value)); }
void PrefsStore::SetFloat(std::string_view key, float value) {
  impl_->Write(key, PrefValue(std::in_place_index<1>, value));
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
  impl_->Write(key, PrefValue(std::in_place_index<2>, std::string(value)));
}
void PrefsStore::Set(std::string_view key, const PrefValue& value) { impl_->Write(key, value); }
void PrefsStore::Delete(std::string_view key) { impl_->Delete(key); }
void PrefsStore::DeleteAll() { impl_->DeleteAll(); }

std::vector<PrefEntry> PrefsStore::Entries() const { return impl_->Entries(); }

const std::filesystem::path& PrefsStore::path() const { return impl_->path; }
bool PrefsStore::persistent() const { return impl_->persistent; }
// A failed DeleteAll leaves `unsaved` empty, so the flag has to count as well.
bool PrefsStore::hasUnsavedChanges() const { return !impl_->unsaved.empty() || impl_->unsavedClearedAll; }

}  // namespace engine
