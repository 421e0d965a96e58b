#pragma once
// Paints a prop from the palette when it is made. Coloured props other than round ones count as
// ground (the tag "Ground": a cup resting on one may settle); brown props and round ones stay as
// they are tagged.
#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/field_visitor.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace game {

enum class ObjectColor { brown, blue, pink, green, yellow, orange };

}  // namespace game

template <>
struct engine::EnumNames<game::ObjectColor> {
  static constexpr std::array<const char*, 6> names{"brown", "blue", "pink", "green", "yellow", "orange"};
};

namespace game {

class ColorObjectController : public engine::Behaviour {
  PARABOLA_COMPONENT(ColorObjectController, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

  // Applies palette entry `c`; a value outside the palette changes nothing.
  void ChangeColor(ObjectColor c);

  std::vector<engine::Color> listColor;  // indexed by ObjectColor
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  ObjectColor color = ObjectColor::brown;
  bool isCircle = false;
};

}  // namespace game
