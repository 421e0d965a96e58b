#pragma once
// Rich-text colour tags in label text: "<color=#CD5C5C>LEVEL 30</color>". A colour is #RRGGBB,
// #RRGGBBAA or one of a few names (red, green, blue, white, black, yellow, orange, grey).
// Tags nest; an opening tag left open colours the rest of the text; anything that is not a
// well-formed colour tag (a bad colour, an unknown tag, a closing tag with nothing open) is
// shown as the text it is.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

class RichText {
 public:
  // Runs of text with their colours, in order; neighbouring runs of one colour are merged.
  // `out` is cleared first (its capacity is kept for the next call).
  static void Parse(std::string_view source, const Color& baseColor, std::vector<TextRun>& out);
  // The text with the tags removed.
  static std::string Strip(std::string_view source);
  // "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is neither.
  static bool ParseColor(std::string_view text, Color& out);
};

}  // namespace engine
