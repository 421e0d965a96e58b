#pragma once
// A game played headless through the shipped main scene, as a player moves through it: controls
// are found in the state dump by the call they make, then clicked; the back key is pressed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "game/replay/session.h"
#include "game/replay/state_dump.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"

namespace game::testing {

struct Game {
  explicit Game(const ReplayPrefs& prefs = {}, const std::string& scene = "Main") {
    Session::Options options;
    options.scene = scene;
    options.prefs = prefs;
    session = std::make_unique<Session>(options);
    session->RunFrames(2);
  }

  Controller& app() const { return *Controller::Instance; }
  GameController& round() const { return *GameController::Instance; }
  nlohmann::json Dump() const { return session->Dump(); }

  // The path of the active control that calls `call` ("HomeController.OnClickPlayNowBtn"), the
  // first one whose path ends with `object` when given (one chapter card among fifteen).
  std::string ControlCalling(const std::string& call, const std::string& object = "") const {
    for (const auto& control : StateDump::Controls(session->world())) {
      const std::string path = control["path"];
      if (!path.ends_with(object)) continue;
      for (const auto& made : control["calls"])
        if (made == call) return path;
    }
    return "";
  }

  void Play(std::vector<ReplayStep> steps) {
    Replay replay;
    replay.steps = std::move(steps);
    std::string error;
    EXPECT_TRUE(session->Play(replay, "test", error)) << error;
  }
  // Presses the control that calls `call`, and lets its press animation finish.
  void Press(const std::string& call, const std::string& object = "") {
    const std::string path = ControlCalling(call, object);
    ASSERT_FALSE(path.empty()) << "no active control " << object << " calls " << call;
    Play({ReplayClick{path}, ReplayWait{0.5}});
  }
  void Back() { Play({ReplayKey{"back"}, ReplayWait{0.5}}); }

  std::string Text(const std::string& path) const { return Dump()["texts"].value(path, std::string("(none)")); }
  bool Playing(int level) const { return round().GameState == GAMESTATE::Playing && round().currentLevel == level && round().levelMap; }

  std::unique_ptr<Session> session;
};

inline ReplayPrefs Ints(std::map<std::string, int> ints) {
  ReplayPrefs prefs;
  prefs.ints = std::move(ints);
  return prefs;
}

}  // namespace game::testing
