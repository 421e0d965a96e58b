#pragma once
// Text standing in the world (praise words over a cup, combo counts): rich text in Quicksand
// Bold unless another font is named, `characterSize` world units from line to line, placed
// around the object by its anchor (MiddleCenter: centred on it), turning and scaling with it.
#include <string>

#include "engine/core/color.h"
#include "engine/core/color_target.h"
#include "engine/render/renderer.h"
#include "engine/render/text_anchor.h"
#include "engine/render/text_layout.h"

namespace engine {

class WorldText final : public Renderer, public ColorTarget {
  PARABOLA_COMPONENT(WorldText, Renderer)

  std::string text;
  std::string font;
  float characterSize = 0.5f;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  Color colour = Color::white();
  bool richText = true;

  void Visit(FieldVisitor& v) override;
  Color color() const override { return colour; }
  void SetColor(const Color& c) override { colour = c; }
  void Draw(RenderContext& context) override;

 private:
  std::string laidOutText_;
  TextStyle laidOutStyle_;
  bool laidOut_ = false;
  TextLayout layout_;
};

}  // namespace engine
