#pragma once
// The enumerations that many parts of the game switch on. Values are stored and compared as
// integers; their names are how they appear in level files and state dumps.
#include <array>

#include "engine/core/field_visitor.h"

namespace game {

// Which level list a level belongs to; the name is also the folder of its templates.
enum class GameModeNew { Normal = 0, BottleGlass = 1, TimeLimit = 2, Endless = 3 };

// The rule of one level map.
enum class MODE {
  MODE1 = 0,  // land balls in cups
  MODE2 = 1,  // collect stars
  MODE3 = 2,  // break every glass
  MODE4 = 3,  // timed: cups keep appearing
  MODE5 = 4,  // timed: bottles or glasses keep appearing
  MODE6 = 5   // follow the ball
};

enum class GameMode { Normal = 0, Challenge = 1, Event = 2 };
enum class ChallengeMode { TimeLimit = 0, ShotTheBottle = 1, HardestPuzzle = 2 };
enum class GAMESTATE { None = 0, Playing = 1, EndGame = 2, PauseGame = 3 };

// The screen the back key acts on.
enum class screen {
  shop = 0, home, menuchap, menulevel, game, pause, gameover, win, quit, endchapter, message,
  get3star, adsOffLine, setting, menuChallenge
};

const char* ToString(GameModeNew value);
const char* ToString(MODE value);
const char* ToString(GameMode value);
const char* ToString(ChallengeMode value);
const char* ToString(GAMESTATE value);
const char* ToString(screen value);

}  // namespace game

template <>
struct engine::EnumNames<game::GameModeNew> {
  static constexpr std::array<const char*, 4> names{"Normal", "BottleGlass", "TimeLimit", "Endless"};
};
template <>
struct engine::EnumNames<game::MODE> {
  static constexpr std::array<const char*, 6> names{"MODE1", "MODE2", "MODE3", "MODE4", "MODE5", "MODE6"};
};
template <>
struct engine::EnumNames<game::GameMode> {
  static constexpr std::array<const char*, 3> names{"Normal", "Challenge", "Event"};
};
template <>
struct engine::EnumNames<game::ChallengeMode> {
  static constexpr std::array<const char*, 3> names{"TimeLimit", "ShotTheBottle", "HardestPuzzle"};
};
template <>
struct engine::EnumNames<game::GAMESTATE> {
  static constexpr std::array<const char*, 4> names{"None", "Playing", "EndGame", "PauseGame"};
};
template <>
struct engine::EnumNames<game::screen> {
  static constexpr std::array<const char*, 15> names{"shop", "home", "menuchap", "menulevel", "game",
                                                     "pause", "gameover", "win", "quit", "endchapter",
                                                     "message", "get3star", "adsOffLine", "setting",
                                                     "menuChallenge"};
};
