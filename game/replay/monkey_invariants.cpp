/*
 * Judges one state dump at a time and returns the first broken rule as a sentence, or nothing. The
 * frozen-time rule runs last, so a step that breaks an earlier rule leaves the time count as it
 * was. The highest value of each growing pref and the seconds spent frozen carry over between
 * calls, so one object must see the dumps of one game in order.
 */
#include "game/replay/monkey_invariants.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {
namespace {

using nlohmann::json;

bool IsNumbered(std::string_view key, std::string_view prefix) {
  // The bare prefix is refused because all_of holds on an empty rest: "LevelState12" passes,
  // "LevelState" and "LevelStateX" do not.
  if (!key.starts_with(prefix) || key.size() == prefix.size()) return false;
  key.remove_prefix(prefix.size());
  return std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Progress that a player only ever adds to: a level's state and best stars, the highest level
// passed.
bool NeverGoesDown(std::string_view key) {
  return key == "CurrentLevel" || IsNumbered(key, "LevelState") || IsNumbered(key, "StarLevel");
}

bool IsActive(const json& active, std::string_view path) {
  // An entry that is no string is passed over, as get<std::string> would throw on it.
  return std::any_of(active.begin(), active.end(), [&](const json& p) { return p.is_string() && p.get<std::string>() == path; });
}

}  // namespace

std::optional<std::string> MonkeyInvariants::Check(const json& dump, const std::string& errorsLogged, double seconds) {
  if (!errorsLogged.empty()) return "an error was logged: " + errorsLogged;
  if (auto broken = CheckPrefs(dump["prefs"]["int"])) return broken;
  if (auto broken = CheckScreen(dump)) return broken;
  const double timeScale = dump["timeScale"].get<double>();
  const json& round = dump["round"];
  const bool paused = dump["screen"] == "pause" || (round.is_object() && round.value("GameState", "") == "PauseGame");
  // The dump at the step's end decides for the whole step: frozen steps of 0.5 s and 0.7 s make
  // 1.2 s and fail, while a running or paused step between them sets the count back to 0.
  frozenSeconds_ = timeScale == 0 && !paused ? frozenSeconds_ + seconds : 0;
  if (frozenSeconds_ > kLongestFreezeSeconds)
    return "time has stood still (time scale 0) for " + std::to_string(frozenSeconds_) + " s on screen '" +
           dump["screen"].get<std::string>() + "', which is no pause";
  return std::nullopt;
}

std::optional<std::string> MonkeyInvariants::CheckPrefs(const json& ints) {
  for (const auto& [key, value] : ints.items()) {
    if (!value.is_number_integer()) continue;
    const long long v = value.get<long long>();
    if (key == "Coin" && v < 0) return "coins went below 0: " + std::to_string(v);
    if (IsNumbered(key, "Chapter") && (v < 0 || v > 2)) return key + " is " + std::to_string(v) + ", not 0, 1 or 2";
    if (!NeverGoesDown(key)) continue;
    // The first sight of a key only records its value; later dumps are held against the highest
    // one.
    const auto [it, first] = neverDown_.try_emplace(key, v);
    if (!first && v < it->second) return key + " went down from " + std::to_string(it->second) + " to " + std::to_string(v);
    it->second = std::max(it->second, v);
  }
  // Goes over the remembered keys, so a pref that has not appeared yet is not reported as lost.
  for (const auto& [key, highest] : neverDown_)
    if (!ints.contains(key)) return key + " was lost (it was " + std::to_string(highest) + ")";
  return std::nullopt;
}

std::optional<std::string> MonkeyInvariants::CheckScreen(const json& dump) {
  // The screens whose panel is known by its path; the others are checked as they gain one.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kPanels{{
      {"home", "Canvas/Home"},
  }};
  const std::string screen = dump["screen"].get<std::string>();
  for (const auto& [name, panel] : kPanels)
    if (screen == name && !IsActive(dump["active"], panel))
      return "the current screen is '" + screen + "' but " + std::string(panel) + " is not showing";
  return std::nullopt;
}

}  // namespace game
