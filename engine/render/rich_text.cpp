/*
 * Splits a label into coloured runs in one left-to-right scan. Parse keeps a stack of open colours
 * and the start of the text not yet emitted; at each accepted tag it appends that text in the
 * colour in force before the tag, then changes the stack and skips the tag. Anything that fails as
 * a tag simply stays in the pending text. Strip goes through Parse, so both agree on what a tag
 * is.
 */
#include "engine/render/rich_text.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHex(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour, while FF000080 sets it to 128.
  std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
  for (size_t i = 0; i < hex.size(); i += 2) {
    // The size check leaves only even lengths, so hex[i + 1] is in range.
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

// Names match exactly, in lower case; out is left alone when none does.
bool ParseName(std::string_view name, Color& out) {
  static constexpr std::array<std::pair<std::string_view, Color>, 9> kNames{{
      {"red", Color::FromBytes(255, 0, 0)},
      {"green", Color::FromBytes(0, 128, 0)},
      {"blue", Color::FromBytes(0, 0, 255)},
      {"white", Color::FromBytes(255, 255, 255)},
      {"black", Color::FromBytes(0, 0, 0)},
      {"yellow", Color::FromBytes(255, 255, 0)},
      {"orange", Color::FromBytes(255, 165, 0)},
      {"grey", Color::FromBytes(128, 128, 128)},
      {"gray", Color::FromBytes(128, 128, 128)},
  }};
  for (const auto& [n, c] : kNames)
    if (n == name) {
      out = c;
      return true;
    }
  return false;
}

// Appends text in `color`, merging with the last run when the colour is the same.
void Append(std::vector<TextRun>& out, std::string_view text, const Color& color) {
  if (text.empty()) return;
  if (!out.empty() && out.back().color == color)
    out.back().text.append(text);
  else
    out.push_back({std::string(text), color});
}

// The colour of an opening tag at the start of `rest`, and the tag's length; 0 if it is not one.
size_t OpeningTag(std::string_view rest, Color& color) {
  if (!rest.starts_with(kOpen)) return 0;
  const size_t end = rest.find('>');
  if (end == std::string_view::npos) return 0;
  std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  // The length includes the '>': for the unquoted name red it sits at index 10, giving 11.
  return RichText::ParseColor(value, color) ? end + 1 : 0;
}

}  // namespace

bool RichText::ParseColor(std::string_view text, Color& out) {
  if (text.starts_with('#')) return ParseHex(text.substr(1), out);
  return ParseName(text, out);
}

void RichText::Parse(std::string_view source, const Color& baseColor, std::vector<TextRun>& out) {
  out.clear();
  std::vector<Color> stack;
  stack.reserve(4);
  size_t i = 0, plainStart = 0;
  auto current = [&] { return stack.empty() ? baseColor : stack.back(); };
  while (i < source.size()) {
    if (source[i] != '<') {
      ++i;
      continue;
    }
    const std::string_view rest = source.substr(i);
    Color tagColor;
    if (const size_t length = OpeningTag(rest, tagColor)) {
      // Must come before the push, since current() reads the top of the stack at the time of the
      // call.
      Append(out, source.substr(plainStart, i - plainStart), current());
      stack.push_back(tagColor);
      i += length;
      plainStart = i;
    } else if (rest.starts_with(kClose) && !stack.empty()) {
      Append(out, source.substr(plainStart, i - plainStart), current());
      stack.pop_back();
      i += kClose.size();
      plainStart = i;
    } else {
      ++i;  // not a tag: it stays in the text
    }
  }
  // Emits the tail; with no tags plainStart is still 0 and this is the whole source.
  Append(out, source.substr(plainStart), current());
}

std::string RichText::Strip(std::string_view source) {
  std::vector<TextRun> runs;
  // The base colour can be anything here, as only the text of the runs is joined.
  Parse(source, Color::white(), runs);
  std::string text;
  for (const TextRun& run : runs) text += run.text;
  return text;
}

}  // namespace engine
