#pragma once
// The size an SVG file declares for itself: the root element's width and height (plain
// numbers or pixels), else its viewBox. This is the size the SVG reader rasterises at scale 1,
// so a backend that draws nothing still answers a sprite's real size.
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

// Nothing when the text has no <svg> element or it declares no positive size.
std::optional<glm::vec2> SvgDeclaredSize(std::string_view svg);

// The longest side a sprite is drawn at: beyond any screen, within what the rasteriser and a
// texture take (a 20,000-pixel-wide picture crashes the SVG rasteriser).
inline constexpr int kLargestSpriteSide = 8192;

// The whole-pixel size of a picture `native` pixels large drawn at `scale` (each side at least
// 1), or nothing when a side would pass kLargestSpriteSide or the size is not a number.
std::optional<glm::ivec2> SpriteRasterSize(glm::vec2 native, float scale);

}  // namespace engine
