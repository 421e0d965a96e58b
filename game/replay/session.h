#pragma once
// One run of the game: a world with the main scene (or the loading screen that leads to it),
// prefs in memory (or a file), a seeded random generator, a frozen wall clock (the real one for
// the windowed game) and the desktop ads service, with no adverts on screen unless asked. Tests, the level tools and `parabola --headless` all play through it, so what a test
// checks is what a replay plays.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "game/replay/replay.h"
#include "game/shared/modes.h"

namespace engine {
class World;
}

namespace game {

class GameController;
class DesktopAdsService;

class Session {
 public:
  struct Options {
    int seed = 0;
    std::filesystem::path prefsFile;  // empty: prefs in memory
    std::string scene = "Main";       // empty: an empty world
    ReplayPrefs prefs;                // stored before the scene wakes
    bool analyticsToFile = false;     // also append analytics to the user's data folder
    bool screenAdverts = false;       // adverts on screen (else they end at once, as told)
    // The real wall clock and scenes read in the background, as a player's game runs (else the
    // clock stands at one moment and every load reads at once, so a run replays exactly).
    bool realTime = false;
  };
  // The options a replay asks for: its seed and its starting prefs.
  static Options ForReplay(const Replay& replay);

  Session();
  explicit Session(const Options& options);
  // Plays in a world someone else owns (the desktop app, which also draws it).
  Session(engine::World& world, const Options& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  engine::World& world() { return *world_; }
  // One frame of 1/60 s: this frame's input, then the world's frame.
  void Frame();
  // Whether the scene loaded (false, with a message, when its file is missing or broken).
  bool ready() const { return ready_; }

  // Starts a level the way a level button does: "Normal/Level 3". False, with a message, when
  // the name is not a level or its template does not load.
  bool StartLevel(const std::string& name);
  // "Normal/Level 3" → (Normal, 3); nothing for a name that is not a level of a list.
  static std::optional<std::pair<GameModeNew, int>> ParseLevelName(const std::string& name);

  // Frames of 1/60 s.
  void RunFrames(int frames);
  void RunSeconds(float seconds);
  // A throw: press at `from`, move over `seconds`, release at `to` (world coordinates).
  void Drag(glm::vec2 from, glm::vec2 to, float seconds = 0.4f);

  // Plays a replay to its end; false, with `error` set, when a step cannot be played.
  bool Play(const Replay& replay, const std::string& source, std::string& error);

  // Shows adverts on the main scene's advert screen once it is there, when the options asked for
  // adverts on screen (the main scene may come up after a loading screen).
  void AttachAdvertScreen();

  GameController* round() const;
  nlohmann::json Dump() const;

 private:
  void StorePrefs(const ReplayPrefs& prefs);
  void StartServices(bool analyticsToFile);

  DesktopAdsService* ads_ = nullptr;
  void Begin(const Options& options);

  std::unique_ptr<engine::World> ownWorld_;
  engine::World* world_ = nullptr;
  bool ready_ = false;
  bool screenAdverts_ = false;
  bool advertScreenAttached_ = false;
};

}  // namespace game
