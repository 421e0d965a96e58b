/*
 * Logs a warning for a stored text that could not be read, once per key and text.
 */
#include "game/progress/unreadable_pref.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace game {

void ReportUnreadablePref(std::string_view key, std::string_view text, std::string_view expected) {
  static std::mutex mutex;
  // Lives as long as the process, so reopening the store does not make a pair report again.
  static std::set<std::pair<std::string, std::string>> reported;
  std::lock_guard lock(mutex);
  if (!reported.emplace(std::string(key), std::string(text)).second) return;
  // Only the logged text is cut to 200 characters; the set compares it whole.
  engine::LogWarning("prefs: \"" + std::string(key) + "\" holds \"" + std::string(text.substr(0, 200)) +
                     "\", which is not " + std::string(expected) + "; using the default");
}

}  // namespace game
