/*
 * Maps keys to names and back through one table indexed by the value of Key. KeyName looks up by
 * index; KeyFromName tries single letters and digits first, then the aliases, then searches the
 * table without regard to case.
 */
#include "engine/input/key.h"

#include <array>

namespace engine {
namespace {

// Must follow the order of the Key enumeration. A missing name would leave an empty string at the
// end, which the check of back() below catches at compile time; swapped neighbours can pass it.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "Unknown",    "Escape",      "Return",   "Space",    "Tab",       "Backspace", "Delete",     "Insert",
    "Home",       "End",         "PageUp",   "PageDown", "Left",      "Right",     "Up",         "Down",
    "LeftShift",  "RightShift",  "LeftControl", "RightControl", "LeftAlt", "RightAlt", "Minus", "Equals",
    "Comma",      "Period",      "Slash",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

static_assert(kNames.back() == "F12" && kNames[static_cast<int>(Key::A)] == "A" &&
                  kNames[static_cast<int>(Key::Alpha0)] == "Alpha0" && kNames[static_cast<int>(Key::F1)] == "F1",
              "key names out of step with the Key enumeration");

// Folds ASCII letters only and does not depend on the locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string_view KeyName(Key key) {
  const auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : std::string_view("Unknown");
}

std::optional<Key> KeyFromName(std::string_view name) {
  // Relies on A to Z and Alpha0 to Alpha9 being consecutive in Key: '7' - '0' = 7 gives Alpha0 +
  // 7, which is Alpha7.
  if (name.size() == 1) {
    const char c = Lower(name[0]);
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (c - '0'));
  }
  if (SameIgnoringCase(name, "Back") || SameIgnoringCase(name, "Esc")) return Key::Escape;
  if (SameIgnoringCase(name, "Enter")) return Key::Return;
  // Starts at 1 so that "Unknown" gives nullopt and not Key::Unknown.
  for (std::size_t i = 1; i < kNames.size(); ++i) {
    if (SameIgnoringCase(name, kNames[i])) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace engine
