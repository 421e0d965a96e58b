/*
 * Looks up the sprite name of a ball or cup skin by its id in two lists loaded with the scene.
 * ShopPanel uses a ball's name as it is and adds "_front" and "_back" to a cup's.
 */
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

namespace {
// An id outside the list logs a warning and gives an empty name, which the shop takes for a cup as
// leaving the picture unchanged.
std::string Listed(const std::vector<std::string>& list, int id, const char* kind, const std::string& owner) {
  if (id >= 0 && id < static_cast<int>(list.size())) return list[static_cast<size_t>(id)];
  engine::LogWarning("sprite manager \"" + owner + "\": no " + kind + " skin " + std::to_string(id) + " (" +
                     std::to_string(list.size()) + " listed)");
  return {};
}
}  // namespace

std::string SpriteManager::BallSprite(int id) const { return Listed(listBall, id, "ball", gameObject()->name()); }

std::string SpriteManager::CupSprite(int id) const { return Listed(listCup, id, "cup", gameObject()->name()); }

}  // namespace game
