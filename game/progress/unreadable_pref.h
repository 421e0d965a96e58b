#pragma once
// One warning per key and text for a stored text that the reader cannot use, so that a bad
// value read every frame does not flood the log.
#include <string_view>

namespace game {

// `expected` says what the text should have been: "a date-time", "a list of numbers".
void ReportUnreadablePref(std::string_view key, std::string_view text, std::string_view expected);

}  // namespace game
