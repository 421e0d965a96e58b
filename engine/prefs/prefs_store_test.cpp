/*
 * Checks a key-value preference store through its public calls, with raw SQLite connections and
 * child processes to see what reached the disk. The parameterised tests run against a store in
 * memory and one on a file, so both must behave alike. Others open files that are damaged,
 * foreign, read-only or impossible to write, and compare what the session reads with what the file
 * holds afterwards. Cases that need a killed process, fewer rights or a file size limit fork a
 * child, which reports through a pipe or its exit code.
 */
#include "engine/prefs/prefs_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "engine/platform/testing/log_capture.h"
#include "engine/platform/testing/scoped_temp_dir.h"
#include "engine/platform/user_data_dir.h"
#include "engine/platform/wall_clock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;
using testing::ScopedTempDir;

void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs a raw SQL statement on a database file from outside the store.
std::string QueryOutside(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  std::string out;
  // Only the first column of the first row is read. If preparing or stepping fails, `out` keeps
  // its initial value, so a caller cannot tell an error from a NULL.
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(s, 0);
    // The text belongs to the statement, so it is copied before sqlite3_finalize frees it. The
    // statement goes before the connection, because sqlite3_close refuses while one is still open.
    out = t ? reinterpret_cast<const char*>(t) : "";
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return out;
}

bool AnyMessageHas(const LogCapture& log, std::string_view a, std::string_view b = "") {
  for (const auto& m : log.messages()) {
    if (m.text.find(a) != std::string::npos && m.text.find(b) != std::string::npos) return true;
  }
  return false;
}

// The same behaviour from a store in memory (no SQLite) and from one on a file.
class PrefsStoreEitherWay : public ::testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<PrefsStore> Open() {
    return GetParam() ? PrefsStore::OpenFile(dir_.path() / "prefs.db") : PrefsStore::OpenInMemory();
  }

 private:
  ScopedTempDir dir_;
};
INSTANTIATE_TEST_SUITE_P(Stores, PrefsStoreEitherWay, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "InAFile" : "InMemory"; });

TEST_P(PrefsStoreEitherWay, ValuesOfEachKindRoundTrip) {
  auto store = Open();
  // The explicit length keeps all three characters; built from the literal alone, the string would
  // stop at the NUL and hold just "a".
  const std::string withNul("a\0b", 3);
  store->SetInt("i", -7);
  store->SetInt("max", std::numeric_limits<int>::max());
  store->SetFloat("f", 0.1f);
  store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  store->SetString("s", "Level 7");
  store->SetString("empty", "");
  store->SetString("nul", withNul);
  store->SetString("", "empty key");
  EXPECT_EQ(store->GetInt("i"), -7);
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store->GetFloat("f"), 0.1f);
  EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store->GetString("s"), "Level 7");
  EXPECT_EQ(store->GetString("empty"), "");
  EXPECT_EQ(store->GetString("nul"), withNul);
  EXPECT_EQ(store->GetString(""), "empty key");

  store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  // SQLite stores a bound NaN as NULL, so a store on a file could lose this value: its presence is
  // asserted before it is dereferenced. NaN is unequal to itself, hence isnan and not EXPECT_EQ.
  ASSERT_TRUE(store->GetFloat("nan").has_value());
  EXPECT_TRUE(std::isnan(*store->GetFloat("nan")));

  store->SetInt("i", 3);  // overwrite, also with another kind
  EXPECT_EQ(store->GetInt("i"), 3);
  // A key holds one value of one kind: the text replaces the 3 and does not sit beside it.
  store->SetString("i", "text now");
  EXPECT_EQ(store->GetInt("i"), std::nullopt);
  EXPECT_EQ(store->GetString("i"), "text now");
}

TEST_P(PrefsStoreEitherWay, AKeyOfAnotherKindReadsAsAbsent) {
  auto store = Open();
  store->SetInt("int", 1);
  store->SetFloat("float", 1.5f);
  store->SetString("string", "1");
  struct Case {
    const char* key;
    bool asInt, asFloat, asString;
  } cases[] = {{"int", true, false, false}, {"float", false, true, false}, {"string", false, false, true},
               {"missing", false, false, false}};
  // Kinds are not converted into each other: "1" stored as text does not read as the integer 1.
  // Has must agree with the three getters, true when one of them finds a value.
  for (const Case& c : cases) {
    EXPECT_EQ(store->GetInt(c.key).has_value(), c.asInt) << c.key;
    EXPECT_EQ(store->GetFloat(c.key).has_value(), c.asFloat) << c.key;
    EXPECT_EQ(store->GetString(c.key).has_value(), c.asString) << c.key;
    EXPECT_EQ(store->Has(c.key), c.asInt || c.asFloat || c.asString) << c.key;
  }
}

TEST_P(PrefsStoreEitherWay, DeleteKeyAndDeleteAll) {
  auto store = Open();
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->SetString("c", "3");
  store->Delete("a");
  store->Delete("never there");
  EXPECT_FALSE(store->Has("a"));
  EXPECT_TRUE(store->Has("b"));
  EXPECT_EQ(store->Entries().size(), 2u);
  store->DeleteAll();
  EXPECT_FALSE(store->Has("b"));
  EXPECT_FALSE(store->Has("c"));
  EXPECT_TRUE(store->Entries().empty());
  store->SetInt("a", 5);  // usable after clearing
  EXPECT_EQ(store->GetInt("a"), 5);
}

TEST_P(PrefsStoreEitherWay, EntriesAreSortedByKey) {
  auto store = Open();
  store->SetString("b", "x");
  store->SetInt("a", 1);
  store->SetFloat("C", 2.0f);
  const auto entries = store->Entries();
  ASSERT_EQ(entries.size(), 3u);
  // The order goes by character code, so "C" (67) comes before "a" (97). The index fixes the kind
  // of the expected value, so an equal number stored as another kind would not match.
  EXPECT_EQ(entries[0], (PrefEntry{"C", PrefValue(std::in_place_index<1>, 2.0f)}));
  EXPECT_EQ(entries[1], (PrefEntry{"a", PrefValue(std::in_place_index<0>, 1)}));
  EXPECT_EQ(entries[2], (PrefEntry{"b", PrefValue(std::in_place_index<2>, "x")}));
}

TEST(PrefsStore, FileUsesWriteAheadLoggingAndKeepsValuesAcrossReopen) {
  ScopedTempDir dir;
  const fs::path file = dir / "sub" / "prefs.db";  // the folder is created
  {
    auto store = PrefsStore::OpenFile(file);
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->path(), file);
    store->SetInt("coins", 120);
    store->SetString("skin", "Ball 3");
    // Committed at once: another connection sees it while the store is still open.
    EXPECT_EQ(QueryOutside(file, "SELECT value FROM prefs WHERE key = 'coins'"), "120");
  }
  // Write-ahead logging is recorded in the database file itself, so it still shows after the store
  // has closed.
  EXPECT_EQ(QueryOutside(file, "PRAGMA journal_mode"), "wal");
  auto again = PrefsStore::OpenFile(file);
  EXPECT_EQ(again->GetInt("coins"), 120);
  EXPECT_EQ(again->GetString("skin"), "Ball 3");
  EXPECT_FALSE(again->hasUnsavedChanges());
}

TEST(PrefsStore, AValueWrittenByAKilledProcessIsThereOnReopen) {
  ScopedTempDir dir;
  const fs::path file = dir / "prefs.db";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto store = PrefsStore::OpenFile(file);
    store->SetInt("level", 42);
    store->SetString("date", "12/23/2025 03:44:10 +00:00");
    const char done = 'x';
    if (write(ready[1], &done, 1) != 1) _exit(2);
    for (;;) pause();  // killed here, with the store still open
  }
  // If the parent kept its own write end open, read would wait forever on a child that died before
  // sending its byte. With it closed, read returns 0 and the assertion fails.
  close(ready[1]);
  char got = 0;
  ASSERT_EQ(read(ready[0], &got, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Death by signal, not through _exit(2), means no destructor closed the store: the values read
  // below can come only from what was committed at each Set. Having waited, the parent also knows
  // the child's file locks are gone.
  ASSERT_TRUE(WIFSIGNALED(status));

  auto store = PrefsStore::OpenFile(file);
  EXPECT_EQ(store->GetInt("level"), 42);
  EXPECT_EQ(store->GetString("date"), "12/23/2025 03:44:10 +00:00");
}

TEST(PrefsStore, ADamagedFileIsMovedAsideUnderATimestampAndPlayGoesOn) {
  const std::string garbage = "this is not a database, but the player's file all the same";
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not SQLite", garbage},
      {"torn header", std::string("SQLite format 3\0", 16) + std::string(200, '\x7f')},
  };
  // In UTC this second gives the suffix 20251223-034410 expected below. The time zone is pinned
  // too, since another local zone could shift the hour in the name.
  WallClock::Freeze(WallClock::time_point(std::chrono::seconds(1766461450)));
  setenv("TZ", "UTC0", 1);
  tzset();
  for (const Case& c : cases) {
    // A new folder for each case keeps the plain name free; in a shared one the second file would
    // end in "-2".
    ScopedTempDir dir;
    const fs::path file = dir / "prefs.db";
    WriteFile(file, c.bytes);
    LogCapture log;
    auto store = PrefsStore::OpenFile(file);
    const fs::path aside = dir / "prefs.db.corrupt-20251223-034410";
    EXPECT_TRUE(fs::exists(aside)) << c.what << "\n" << log.text();
    EXPECT_EQ(ReadFile(aside), c.bytes) << c.what;
    EXPECT_TRUE(AnyMessageHas(log, "damaged", aside.string())) << log.text();
    EXPECT_TRUE(store->persistent()) << c.what;
    store->SetInt("fresh", 1);
    // A second connection finds the value while the first is still open, so the replacement is a
    // real database on disk and not a fallback in memory.
    EXPECT_EQ(PrefsStore::OpenFile(file)->GetInt("fresh"), 1) << c.what;
  }
  WallClock::Reset();
}

TEST(PrefsStore, ASecondDamagedFileInTheSameSecondGetsItsOwnName) {
  ScopedTempDir dir;
  const fs::path file = dir / "prefs.db";
  WallClock::Freeze(WallClock::time_point(std::chrono::seconds(1766461450)));
  setenv("TZ", "UTC0", 1);
  tzset();
  WriteFile(file, "first broken file");
  // The reset closes the store at once, so the new database it left at this path can be removed to
  // make room for the second broken file.
  PrefsStore::OpenFile(file).reset();
  fs::remove(file);
  WriteFile(file, "second broken file");
  LogCapture log;
  PrefsStore::OpenFile(file).reset();
  WallClock::Reset();
  EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-20251223-034410"), "first broken file");
  // The frozen clock gives both files the same base name. The counter keeps the second from
  // overwriting the first.
  EXPECT_EQ(ReadFile(dir / "prefs.db.corrupt-20251223-034410-2"), "second broken file");
}

TEST(PrefsStore, AnotherProgramsDatabaseIsNotTakenOver) {
  ScopedTempDir dir;
  const fs::path file = dir / "prefs.db";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE notes(text); INSERT INTO notes VALUES('keep me');", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  LogCapture log;
  auto store = PrefsStore::OpenFile(file);
  bool movedAside = false;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    // The clock runs freely here, so only the start of the name is known. Reading the row back
    // shows that the other program's data survived the move.
    if (e.path().filename().string().starts_with("prefs.db.corrupt-")) {
      movedAside = QueryOutside(e.path(), "SELECT text FROM notes") == "keep me";
    }
  }
  EXPECT_TRUE(movedAside) << log.text();
  EXPECT_TRUE(AnyMessageHas(log, "another program")) << log.text();
  EXPECT_TRUE(store->persistent());
}

// Runs `body` in a child process (for limits that must not touch the test runner) and
// returns its exit code.
template <typename Body>
int RunInChild(Body body) {
  const pid_t child = fork();
  // _exit ends the child without unwinding the copied stack, so it neither deletes the test's
  // temporary folder nor goes on to run further tests. A failed assertion in the child would not
  // reach the parent, so bodies return a different number for each failed check.
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// As RunInChild, without write permission: as root, permissions do not hold, so the child
// gives up root first.
template <typename Body>
int RunUnprivileged(Body body) {
  return RunInChild([&] {
    // The group goes first: once the user id is given up, the process may no longer change its
    // group. The 3 differs from the codes the bodies return, so a failed switch can be told apart.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    return body();
  });
}

TEST(PrefsStore, AReadOnlyFileIsReadAndFailedWritesAreReportedButKept) {
  ScopedTempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    auto store = PrefsStore::OpenFile(file);
    store->SetInt("coins", 7);
  }  // a clean close folds the log back into the file
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const int code = RunUnprivileged([&] {
    LogCapture log;
    auto store = PrefsStore::OpenFile(file);
    if (store->GetInt("coins") != 7) return 10;
    if (!AnyMessageHas(log, "read-only", file.string())) return 11;
    store->SetInt("coins", 8);  // not saved, but the session sees it
    store->SetInt("new", 1);
    if (store->GetInt("coins") != 8 || store->GetInt("new") != 1) return 12;
    if (!store->hasUnsavedChanges()) return 13;
    store->Delete("coins");
    if (store->Has("coins")) return 14;
    return 0;
  });
  EXPECT_EQ(code, 0);
  // Write access is restored so that the next open is an ordinary one. Finding 7 there shows that
  // neither the 8 nor the delete reached the file.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(PrefsStore::OpenFile(file)->GetInt("coins"), 7) << "the read-only file was changed";
}

TEST(PrefsStore, AWritableFileInAReadOnlyFolderStillShowsWhatWasSaved) {
  ScopedTempDir dir;
  const fs::path file = dir / "prefs.db";
  PrefsStore::OpenFile(file)->SetInt("coins", 7);
  fs::permissions(file, fs::perms::all);
  // Write-ahead logging needs side files next to the database. A user who does not own this folder
  // may write the database itself but cannot create those files beside it.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  const int code = RunUnprivileged([&] {
    LogCapture log;
    auto store = PrefsStore::OpenFile(file);
    if (store->GetInt("coins") != 7) return 10;
    // persistent() says that a file backs the store, not that writes succeed: it stays true here
    // even though the log reports read-only.
    if (!store->persistent()) return 11;
    if (!AnyMessageHas(log, "read-only", file.string())) return 12;
    store->SetInt("coins", 8);
    return store->GetInt("coins") == 8 ? 0 : 13;
  });
  EXPECT_EQ(code, 0);
}

// A disk that fills up while playing: writes fail, are reported once, and the session goes on
// with the values in memory.
TEST(PrefsStore, WritesThatFailOnAFullDiskAreReportedOnceAndKeptForTheSession) {
  ScopedTempDir dir;
  const fs::path file = dir / "prefs.db";
  PrefsStore::OpenFile(file)->SetInt("before", 1);
  const int code = RunInChild([&] {
    auto store = PrefsStore::OpenFile(file);
    // No file may grow any more: the log cannot take a new commit.
    signal(SIGXFSZ, SIG_IGN);
    // The store is already open, so only later writes meet the limit. With SIGXFSZ ignored, a
    // write past it returns an error; the signal's default action would kill the child.
    const rlimit limit{0, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 20;
    LogCapture log;
    store->SetString("big", std::string(100000, 'x'));
    // A second failing write to the same key must replace the first in memory without logging
    // another error.
    store->SetString("big", std::string(200000, 'y'));
    if (store->GetString("big") != std::string(200000, 'y')) return 21;
    if (!store->hasUnsavedChanges()) return 22;
    int errors = 0;
    // Each comparison adds 0 or 1, counting the errors that name the file. The two failed writes
    // above must give exactly 1.
    for (const auto& m : log.messages()) errors += m.level == LogLevel::Error && m.text.find(file.string()) != std::string::npos;
    if (errors != 1) return 23;
    // "before" is still in the file, so clearing must hide saved values as well as those held only
    // in memory.
    store->DeleteAll();
    if (store->Has("before") || store->Has("big") || !store->Entries().empty()) return 24;
    store->SetInt("after", 2);
    if (store->GetInt("after") != 2 || store->Entries().size() != 1) return 25;
    return 0;
  });
  EXPECT_EQ(code, 0);
  auto store = PrefsStore::OpenFile(file);
  // The parent has no size limit, so it sees the file as it is: the child's failed DeleteAll did
  // not remove "before".
  EXPECT_EQ(store->GetInt("before"), 1);
  EXPECT_FALSE(store->Has("big"));
}

TEST(PrefsStore, AFileThatCannotBeOpenedLeavesItAloneAndKeepsPrefsInMemory) {
  ScopedTempDir dir;
  const fs::path file = dir / "prefs.db";
  fs::create_directory(file);  // a folder where the file should be
  LogCapture log;
  auto store = PrefsStore::OpenFile(file);
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(AnyMessageHas(log, "cannot open", file.string())) << log.text();
  // Unlike a damaged file, something that cannot be opened at all is not moved aside.
  EXPECT_TRUE(fs::is_directory(file));
  store->SetInt("x", 1);
  EXPECT_EQ(store->GetInt("x"), 1);
}

TEST(PrefsStore, DefaultPathIsPrefsDbInTheUserDataFolder) {
  ScopedTempDir dir;
  SetUserDataDir(dir / "data");
  EXPECT_EQ(PrefsStore::DefaultPath(), dir / "data" / "prefs.db");
  // The setting is not tied to an object in this test, so it is replaced before the folder it
  // points to is deleted.
  SetUserDataDir({});
}

}  // namespace
}  // namespace engine
