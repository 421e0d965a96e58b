/*
 * Start copies the drop template and places each copy with DropPosition, which maps an index to
 * the centre of a grid cell. Without a template, or with a count of zero or less, nothing is made.
 */
#include "game/mechanisms/liquid_genarate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(LiquidGenarate);

void LiquidGenarate::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("_numLiquid", _numLiquid);
  v.Field("_width", _width);
  v.Field("_height", _height);
  v.Field("_dropTemplate", _dropTemplate);
}

glm::vec2 LiquidGenarate::DropPosition(int index, int count, float width, float height) {
  const float aspect = height > 0 ? width / height : 1;
  // Picks columns so that cells come out nearly square: 40 drops over 2 by 1 give sqrt(80),
  // rounded to 9 columns, and 5 rows. The lower bound of 1 prevents division by zero.
  const int columns = std::clamp(static_cast<int>(std::lround(std::sqrt(count * aspect))), 1, std::max(count, 1));
  const int rows = (count + columns - 1) / columns;
  const int column = index % columns, row = index / columns;
  return {(column + 0.5f) / columns * width - width / 2, (row + 0.5f) / rows * height - height / 2};
}

void LiquidGenarate::Start() {
  const engine::GameObject* drop = _dropTemplate;
  if (!drop) return;
  for (std::int32_t i = 0; i < _numLiquid; ++i) {
    engine::GameObject* copy = engine::Instantiate(drop, transform());
    copy->transform()->SetLocalPosition({DropPosition(i, _numLiquid, _width, _height), 0});
    // Activated after placing, so a copy of an inactive template wakes in position.
    copy->SetActive(true);
  }
}

}  // namespace game
