#pragma once
// What must hold after every step a player can take, checked on the state dump: coins never
// below 0, chapter states 0, 1 or 2, a level's state and best stars and the highest level
// passed never going down, the current screen showing, the time standing still only while
// paused, and no error logged.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

class MonkeyInvariants {
 public:
  // The first invariant `dump` breaks, given the errors logged since the last check and the
  // seconds played since; nothing when all hold. Remembers what may only grow for the next check.
  std::optional<std::string> Check(const nlohmann::json& dump, const std::string& errorsLogged, double seconds = 0);

  // How long time may stand still off a pause: the short freeze as a level appears, with room.
  static constexpr double kLongestFreezeSeconds = 1.0;

 private:
  std::optional<std::string> CheckPrefs(const nlohmann::json& ints);
  static std::optional<std::string> CheckScreen(const nlohmann::json& dump);

  std::map<std::string, long long> neverDown_;  // pref key → its highest value so far
  double frozenSeconds_ = 0;                     // time scale 0 off a pause, so far
};

}  // namespace game
