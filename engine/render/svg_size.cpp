/*
 * Finds an SVG's size by scanning the text of its opening <svg> tag, without an XML parser, and
 * works out the pixel size to rasterise at. Width and height are used only when both are present
 * and in pixels; otherwise the viewBox decides.
 */
#include "engine/render/svg_size.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// The value of `name="…"` (or single quotes) inside one tag, if present.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  // Keeps searching after a false match: in `stroke-width="3"` the name follows a hyphen, not
  // white space, so it is passed over.
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                       tag[at - 1] == '\r');
    size_t p = at + name.size();
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (!startsWord || p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
    const size_t end = tag.find(tag[p], p + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(p + 1, end - p - 1);
  }
  return std::nullopt;
}

// A length in pixels: "30" or "30px"; nothing for other units or text.
std::optional<float> PixelLength(std::string_view value) {
  float number = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (ec != std::errc{}) return std::nullopt;
  // Whatever follows the number must be nothing or "px", so "2cm" is refused rather than read as
  // 2.
  const std::string_view unit(end, static_cast<size_t>(value.data() + value.size() - end));
  if (!unit.empty() && unit != "px") return std::nullopt;
  return number;
}

std::optional<glm::vec2> ViewBoxSize(std::string_view value) {
  // strtof needs a terminated string, which a view does not promise.
  const std::string text(value);
  const char* p = text.c_str();
  float numbers[4];
  for (float& n : numbers) {
    while (*p == ' ' || *p == ',') ++p;
    char* end = nullptr;
    n = std::strtof(p, &end);
    if (end == p) return std::nullopt;
    p = end;
  }
  // The first two numbers are the box's origin; only the width and height matter here.
  return glm::vec2(numbers[2], numbers[3]);
}

}  // namespace

std::optional<glm::vec2> SvgDeclaredSize(std::string_view svg) {
  const size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  const size_t end = svg.find('>', start);
  // Cut at the first '>', so that attributes of child elements are not seen.
  const std::string_view tag = svg.substr(start, end == std::string_view::npos ? svg.size() - start : end - start);
  const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
  std::optional<glm::vec2> size;
  if (width && height) {
    const auto w = PixelLength(*width), h = PixelLength(*height);
    if (w && h) size = glm::vec2(*w, *h);
  }
  if (!size)
    if (const auto box = Attribute(tag, "viewBox")) size = ViewBoxSize(*box);
  // A width of 0 in the tag is a size that was read, so it ends here without a try at the viewBox.
  // The negated comparisons also refuse NaN.
  if (!size || !(size->x > 0) || !(size->y > 0)) return std::nullopt;
  return size;
}

// The limit is tested before rounding, since a huge value would not fit an int. 8192.4 passes and
// rounds to 8192, while 8192.5 would round to 8193 and is refused.
std::optional<glm::ivec2> SpriteRasterSize(glm::vec2 native, float scale) {
  const double w = double(native.x) * scale, h = double(native.y) * scale;
  // Written so that NaN fails too.
  if (!(w >= 0 && h >= 0 && w < kLargestSpriteSide + 0.5 && h < kLargestSpriteSide + 0.5)) return std::nullopt;
  return glm::ivec2(std::max(1, int(std::lround(w))), std::max(1, int(std::lround(h))));
}

}  // namespace engine
