#include "game/shop/sprite_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/log.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(SpriteManager);

void SpriteManager::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("listBall", listBall);
  v.Field("listCup", listCup);
}

void SpriteManager::Awake() { Instance = this; }

std::string SpriteManager::BallSprite(int id) const {
  if (id >= 0 && id < static_cast<int>(listBall.size())) return listBall[static_cast<size_t>(id)];
  engine::LogWarning("sprite manager \"" + gameObject()->name() + "\": no ball skin " + std::to_string(id) + " (" +
                     std::to_string(listBall.size()) + " listed)");
  return {};
}

}  // namespace game
