#pragma once
// Base of everything a canvas draws (images, texts): a colour, whether pointers can hit it,
// and an extra tint that buttons use to show being pressed or disabled.
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/color_target.h"

namespace engine {

struct RenderContext;
struct UiElement;

class Graphic : public Behaviour, public ColorTarget {
 public:
  Color colour = Color::white();
  // Pointers hit only graphics that are raycast targets; the rest let presses through.
  bool raycastTarget = true;

  void Visit(FieldVisitor& v) override;
  Color color() const override { return colour; }
  void SetColor(const Color& c) override { colour = c; }

  // Multiplies the colour while drawing (button transitions).
  void SetTint(const Color& tint) { tint_ = tint; }
  const Color& tint() const { return tint_; }
  // The colour drawn: colour × tint.
  Color DrawColor() const;

  virtual void Draw(RenderContext& context, const UiElement& element) = 0;

 private:
  Color tint_ = Color::white();
};

}  // namespace engine
