/*
 * Carries out one run: it loads the replay if one is named, fills in the desktop options and hands
 * control to DesktopApp, which calls back to build the session, play replay steps before frames
 * and write the dump at the end. The replay has to be loaded first, because the frame count and
 * the session options depend on it. The hooks return nothing, so they report trouble through one
 * shared flag, which Run turns into exit code 1.
 */
#include "app/game_run.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backends/sdl/desktop_app.h"
#include "engine/core/log.h"
#include "engine/platform/content_dir.h"
#include "engine/platform/open_url.h"
#include "engine/prefs/prefs_store.h"
#include "game/replay/replay.h"
#include "game/replay/replay_player.h"
#include "game/replay/session.h"

namespace app {

namespace {

constexpr int kDefaultHeadlessFrames = 120;

bool WriteDump(const nlohmann::json& dump, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << dump.dump(2) << "\n";
  // Closing flushes what is still buffered, so the check below also sees a write that fails only
  // now, as on a full disk. A file that could not be opened fails the same check.
  out.close();
  if (out) return true;
  engine::LogError("the state dump could not be written to " + path);
  return false;
}

// Where the prefs live: the given file; for headless runs without one, memory (a test run
// never touches the player's progress); otherwise the player's own file.
std::filesystem::path PrefsFile(const CommandLine& line) {
  if (!line.prefs.empty()) return line.prefs;
  if (line.headless) return {};
  return engine::PrefsStore::DefaultPath();
}

class GameRun {
 public:
  explicit GameRun(const CommandLine& line) : line_(line) {}

  int Run() {
    if (!line_.replay.empty() && !LoadReplay()) return 1;
    engine::DesktopOptions options;
    options.headless = line_.headless;
    options.frames = FrameCount();
    options.screenshot = line_.screenshot;
    options.contentDir = engine::ContentDir();
    engine::DesktopHooks hooks;
    hooks.buildScene = [this](engine::World& world) { BuildScene(world); };
    hooks.beforeFrame = [this](engine::World& world, int) { BeforeFrame(world); };
    hooks.afterRun = [this](engine::World&) { AfterRun(); };
    // A headless run opens no browser: the links the game opens are noted and dumped instead.
    std::optional<engine::UrlSpawner> previousSpawner;
    if (line_.headless) previousSpawner = engine::SetUrlSpawner([this](const std::string& url) {
      engine::LogInfo("headless run: link not opened: " + url);
      openedLinks_.push_back(url);
      return true;
    });
    const int status = engine::DesktopApp(options).Run(hooks);
    // The headless spawner holds a pointer to this object, so the previous one goes back before
    // the object is gone.
    if (previousSpawner) engine::SetUrlSpawner(std::move(*previousSpawner));
    session_.reset();
    return failed_ ? 1 : status;
  }

 private:
  bool LoadReplay() {
    std::string error;
    replay_ = game::Replay::Load(line_.replay, error);
    if (!replay_) {
      engine::LogError(error);
      return false;
    }
    return true;
  }

  // An explicit --frames wins, even 0; then comes the replay's length plus one frame, then 120 for
  // a headless run. A windowed run with neither passes 0.
  int FrameCount() const {
    if (line_.frames >= 0) return line_.frames;
    if (replay_) return game::ReplayPlayer(*replay_, line_.replay).TotalFrames() + 1;
    return line_.headless ? kDefaultHeadlessFrames : 0;
  }

  game::Session::Options SessionOptions() const {
    game::Session::Options options = replay_ ? game::Session::ForReplay(*replay_) : game::Session::Options{};
    // Set after the replay's options are taken, so --seed overrides the seed they carry.
    if (line_.seed) options.seed = *line_.seed;
    options.prefsFile = PrefsFile(line_);
    options.analyticsToFile = !line_.headless;
    options.screenAdverts = !line_.headless;
    options.realTime = !line_.headless && !replay_;
    // A player's game opens on the loading screen, unless it was asked for one level.
    if (!replay_ && !line_.headless && line_.level.empty()) options.scene = "Loading";
    return options;
  }

  void BuildScene(engine::World& world) {
    session_ = std::make_unique<game::Session>(world, SessionOptions());
    if (!session_->ready()) {
      failed_ = true;
      return;
    }
    std::string level = line_.level;
    // A level on the command line wins over the replay's own start level.
    if (level.empty() && replay_) level = replay_->startLevel;
    if (!level.empty() && !session_->StartLevel(level)) {
      if (replay_) engine::LogError(line_.replay + ": start: the level \"" + level + "\" cannot be started");
      failed_ = true;
    }
    // Reached even if the level did not start; BeforeFrame then plays no step because the flag is
    // set.
    if (replay_) player_.emplace(*replay_, line_.replay);
  }

  void BeforeFrame(engine::World& world) {
    if (session_) session_->AttachAdvertScreen();
    if (!player_ || failed_) return;
    if (!player_->BeforeFrame(world)) failed_ = true;
  }

  // Does not look at the failure flag, so a failed run still leaves its state for study as long as
  // a session was made.
  void AfterRun() {
    if (line_.dumpState.empty() || !session_) return;
    nlohmann::json dump = session_->Dump();
    if (line_.headless) dump["openedLinks"] = openedLinks_;
    if (!WriteDump(dump, line_.dumpState)) failed_ = true;
  }

  // Held by reference: the caller's command line must outlive the run.
  const CommandLine& line_;
  std::optional<game::Replay> replay_;
  std::optional<game::ReplayPlayer> player_;
  std::unique_ptr<game::Session> session_;
  // Goes from false to true and is never cleared, so a later success cannot hide an earlier
  // failure.
  bool failed_ = false;
  std::vector<std::string> openedLinks_;
};

}  // namespace

int RunGame(const CommandLine& line) { return GameRun(line).Run(); }

}  // namespace app
