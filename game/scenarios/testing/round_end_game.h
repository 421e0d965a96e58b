#pragma once
// A game played headless through the shipped main scene for the tests of the end of a round:
// levels won or lost by throws, time run until a panel opens, controls pressed by what they
// call, and adverts that wait until the test ends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/prefs/player_prefs.h"
#include "game/replay/replay.h"
#include "game/scenarios/testing/played_game.h"
#include "game/services/desktop_ads_service.h"
#include "game/services/headless_advert_presenter.h"

namespace game::testing {

struct RoundEndGame : Game {
  // Throws as the kept replays write them: pressed mid-screen and pulled by this much.
  static constexpr glm::vec2 kPress{0.5f, -1.0f};
  // Level 1: its cup stands on the open grass.
  static constexpr glm::vec2 kIntoTheCup{-2.057f, -2.832f};
  static constexpr glm::vec2 kShortOfIt{-0.8f, 0.0f};

  explicit RoundEndGame(const ReplayPrefs& prefs = {}) : Game(prefs) {
    auto* ads = dynamic_cast<DesktopAdsService*>(AdsService::Instance());
    if (ads) ads->SetPresenter(&adverts);
  }
  // The session goes before the presenter it shows adverts on.
  ~RoundEndGame() { session.reset(); }

  void Start(const std::string& level) { ASSERT_TRUE(session->StartLevel(level)) << level; }
  // Throws one ball for each pull, a little over a second apart.
  void Throw(const std::vector<glm::vec2>& pulls) {
    std::vector<ReplayStep> steps{ReplayWait{0.6}};
    for (const glm::vec2 pull : pulls) {
      steps.push_back(ReplayDrag{kPress, kPress + pull, 0.3, false});
      steps.push_back(ReplayWait{1.2});
    }
    Play(std::move(steps));
  }
  // Runs frames until `done` holds, at most `seconds` of game time; false when it never did.
  template <class Done>
  bool RunUntil(Done done, float seconds = 10) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) session->RunFrames(1);
    return done();
  }
  void Run(float seconds) { session->RunSeconds(seconds); }

  bool Shows(const std::string& call) const { return !ControlCalling(call).empty(); }
  // Presses the control that calls `call`, and lets its press animation finish (the round-end
  // panels animate quicker than the menus).
  void Press(const std::string& call) {
    const std::string path = ControlCalling(call);
    ASSERT_FALSE(path.empty()) << "no active control calls " << call;
    Play({ReplayClick{path}, ReplayWait{0.3}});
  }
  void Back() { Play({ReplayKey{"back"}, ReplayWait{0.1}}); }

  static int Stored(const std::string& key) { return engine::PlayerPrefs::GetInt(key, -1); }

  HeadlessAdvertPresenter adverts;
};

}  // namespace game::testing
