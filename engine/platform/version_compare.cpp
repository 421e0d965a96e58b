#include "engine/platform/version_compare.h"

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The next part of a dotted text starting at pos (up to the next '.'), moving pos past it and
// its dot. An exhausted text yields empty parts, which count as 0.
std::string_view NextPart(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return {};
  const std::size_t dot = text.find('.', pos);
  const std::size_t end = dot == std::string_view::npos ? text.size() : dot;
  const std::string_view part = text.substr(pos, end - pos);
  pos = dot == std::string_view::npos ? text.size() : dot + 1;
  return part;
}

// The leading digits of a part without leading zeros: "007x" -> "7", "x" -> "".
std::string_view Digits(std::string_view part) {
  std::size_t end = 0;
  while (end < part.size() && IsDigit(part[end])) ++end;
  std::size_t start = 0;
  while (start < end && part[start] == '0') ++start;
  return part.substr(start, end - start);
}

// Compares two digit strings without leading zeros as numbers, without any size limit.
int CompareDigits(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int CompareVersions(std::string_view a, std::string_view b) {
  std::size_t pa = 0;
  std::size_t pb = 0;
  while (pa < a.size() || pb < b.size()) {
    const int c = CompareDigits(Digits(NextPart(a, pa)), Digits(NextPart(b, pb)));
    if (c != 0) return c;
  }
  return 0;
}

bool IsDottedVersion(std::string_view text) {
  if (text.empty()) return false;
  int parts = 0;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t dot = text.find('.', pos);
    const std::string_view part = text.substr(pos, dot == std::string_view::npos ? text.npos : dot - pos);
    if (part.empty() || ++parts > 4) return false;
    for (char c : part) {
      if (!IsDigit(c)) return false;
    }
    if (dot == std::string_view::npos) return true;
    pos = dot + 1;
  }
}

std::optional<int> TryCompareVersions(std::string_view a, std::string_view b) {
  if (!IsDottedVersion(a) || !IsDottedVersion(b)) return std::nullopt;
  return CompareVersions(a, b);
}

}  // namespace engine
