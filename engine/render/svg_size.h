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

}  // namespace engine
