#include "game/replay/monkey.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/open_url.h"
#include "engine/render/screen.h"
#include "game/replay/monkey_invariants.h"
#include "game/replay/replay_player.h"
#include "game/replay/session.h"

namespace game {
namespace {

// Collects the errors logged while it lives (and still passes every message on).
class ErrorCollector {
 public:
  ErrorCollector() {
    previous_ = engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors_ += (errors_.empty() ? "" : "; ") + std::string(text);
      if (previous_) previous_(level, text);
    });
  }
  ~ErrorCollector() { engine::SetLogSink(previous_); }
  ErrorCollector(const ErrorCollector&) = delete;
  ErrorCollector& operator=(const ErrorCollector&) = delete;
  // The errors since the last call.
  std::string Take() { return std::exchange(errors_, {}); }

 private:
  engine::LogSink previous_;
  std::string errors_;
};

// One game played step by step from a replay's start, checked after every step.
class CheckedRun {
 public:
  explicit CheckedRun(const Replay& start) : session_(Session::ForReplay(start)) {
    // The monkey opens no browser; a link it reaches is noted.
    engine::SetUrlSpawner([](const std::string& url) {
      engine::LogInfo("monkey: link not opened: " + url);
      return true;
    });
  }

  // Plays `step`; what broke, if anything did.
  std::optional<std::string> Play(const ReplayStep& step) {
    Replay one;
    one.steps = {step};
    ReplayPlayer player(std::move(one), "monkey");
    int frames = 0;
    for (; !player.finished(); ++frames) {
      if (!player.BeforeFrame(session_.world())) {
        unplayable_ = true;
        return "the step cannot be played: " + player.error();
      }
      session_.Frame();
    }
    return invariants_.Check(session_.Dump(), errors_.Take(), frames * ReplayPlayer::kFrameSeconds);
  }

  nlohmann::json Dump() const { return session_.Dump(); }
  // Whether a step could not be played at all (a click on a control that is not there).
  bool unplayable() const { return unplayable_; }
  engine::World& world() { return session_.world(); }

 private:
  ErrorCollector errors_;
  Session session_;
  MonkeyInvariants invariants_;
  bool unplayable_ = false;
};

}  // namespace

Monkey::Monkey(int seed) : seed_(seed), random_(static_cast<std::mt19937::result_type>(seed)) {}

Replay Monkey::Start(int seed) {
  Replay replay;
  replay.seed = seed;
  replay.startScene = "Loading";
  return replay;
}

std::optional<MonkeyFailure> Monkey::Run(int rounds) {
  Replay played = Start(seed_);
  std::optional<std::string> broken;
  {
    CheckedRun run(played);
    for (int i = 0; i < rounds && !broken; ++i) {
      run.world().MakeCurrent();
      played.steps.push_back(NextStep(run.world(), run.Dump()));
      broken = run.Play(played.steps.back());
    }
  }
  if (!broken) return std::nullopt;
  engine::LogInfo("monkey: seed " + std::to_string(seed_) + ": " + *broken + " after step " +
                  std::to_string(played.steps.size()) + "; shrinking");
  const Replay shrunk = Shrink(played, [](const Replay& r) { return Check(r).has_value(); });
  std::optional<MonkeyFailure> failure = Check(shrunk);
  return failure ? failure : MonkeyFailure{*broken, played};
}

std::optional<MonkeyFailure> Monkey::Check(const Replay& replay) {
  CheckedRun run(replay);
  Replay played = replay;
  played.steps.clear();
  for (const ReplayStep& step : replay.steps) {
    played.steps.push_back(step);
    if (std::optional<std::string> broken = run.Play(step)) {
      // A shortened replay whose click finds no control does not reproduce a failure.
      if (run.unplayable()) return std::nullopt;
      return MonkeyFailure{*broken, played};
    }
  }
  return std::nullopt;
}

Replay Monkey::Shrink(Replay failing, const std::function<bool(const Replay&)>& fails, int attempts) {
  for (size_t chunk = std::max<size_t>(1, failing.steps.size() / 2); attempts > 0; chunk = std::max<size_t>(1, chunk / 2)) {
    bool removedAny = false;
    for (size_t at = 0; at < failing.steps.size() && attempts > 0;) {
      Replay candidate = failing;
      const size_t end = std::min(failing.steps.size(), at + chunk);
      candidate.steps.erase(candidate.steps.begin() + static_cast<std::ptrdiff_t>(at),
                            candidate.steps.begin() + static_cast<std::ptrdiff_t>(end));
      --attempts;
      if (fails(candidate)) {
        failing = std::move(candidate);
        removedAny = true;
      } else {
        at += chunk;
      }
    }
    if (chunk == 1 && !removedAny) break;
  }
  return failing;
}

glm::vec2 Monkey::AnywhereOnScreen() {
  std::uniform_real_distribution<float> x(0.f, float(engine::Screen::width()));
  std::uniform_real_distribution<float> y(0.f, float(engine::Screen::height()));
  return {x(random_), y(random_)};
}

ReplayStep Monkey::NextStep(engine::World& world, const nlohmann::json& dump) {
  // Controls a click reaches by their path (a path the first object of its name hides, as on a
  // loading screen's canvas, is left to the taps anywhere).
  std::vector<std::string> controls;
  for (const nlohmann::json& control : dump["controls"]) {
    const std::string path = control["path"].get<std::string>();
    const engine::GameObject* found = world.Find(path);
    if (found && found->activeInHierarchy()) controls.push_back(path);
  }
  std::uniform_int_distribution<int> percent(0, 99);
  const int roll = percent(random_);
  if (roll < 45 && !controls.empty()) {
    std::uniform_int_distribution<size_t> pick(0, controls.size() - 1);
    return ReplayClick{controls[pick(random_)]};
  }
  if (roll < 60) return ReplayPointer{AnywhereOnScreen(), percent(random_) < 50, true};
  if (roll < 68) return ReplayDrag{AnywhereOnScreen(), AnywhereOnScreen(), percent(random_) / 100.0, true};
  if (roll < 80) {
    // A throw: from about where the ball waits, aimed anywhere on the level.
    std::uniform_real_distribution<float> aim(-8.f, 8.f);
    return ReplayDrag{{aim(random_) / 4, aim(random_) / 4 - 4}, {aim(random_), aim(random_) - 4}, 0.2 + percent(random_) / 200.0, false};
  }
  if (roll < 86) return ReplayKey{"back"};
  if (roll < 90) return ReplayFocus{percent(random_) < 50};
  if (roll < 94) {
    // Clock jumps of seconds to weeks, now and then backwards.
    std::uniform_real_distribution<double> jump(-3600.0, 14 * 24 * 3600.0);
    return ReplayClock{jump(random_)};
  }
  return ReplayWait{percent(random_) / 25.0};
}

}  // namespace game
