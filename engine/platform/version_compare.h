#pragma once
// Dotted version numbers ("1.2.10"), compared part by part as numbers, so "1.2.10" is newer
// than "1.2.9". Missing parts count as 0: "1.2" equals "1.2.0".
#include <optional>
#include <string_view>

namespace engine {

// Negative when a is older than b, 0 when equal, positive when a is newer.
// Lenient: a part that is not a number counts by its leading digits ("3-beta" as 3, "x" as 0),
// so any text compares without failing. Numbers of any length compare correctly.
int CompareVersions(std::string_view a, std::string_view b);

// Strict: nullopt unless both texts are dotted versions - 1 to 4 parts, each made only of
// digits ("1", "1.2", "1.2.3.4"). For callers that must leave things alone when a version
// text is not a version at all (the update notice).
std::optional<int> TryCompareVersions(std::string_view a, std::string_view b);

// True when the text is a dotted version in the strict sense above.
bool IsDottedVersion(std::string_view text);

}  // namespace engine
