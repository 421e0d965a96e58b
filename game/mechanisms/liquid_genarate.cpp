#include "game/mechanisms/liquid_genarate.h"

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
  v.Field("_dropTemplate", _dropTemplate);
}

void LiquidGenarate::Start() {
  const engine::GameObject* drop = _dropTemplate;
  if (!drop) return;
  for (std::int32_t i = 0; i < _numLiquid; ++i) {
    engine::GameObject* copy = engine::Instantiate(drop, transform());
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->SetActive(true);
  }
}

}  // namespace game
