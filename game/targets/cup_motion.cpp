/*
 * Holds the shared steps from which the cup triggers build a cup's appearance and exit; it keeps
 * no state of its own. Sprites collects the pictures that the tint and skin functions then change,
 * Freeze holds a cup still while it grows, and PopAndVanish plays the exit. Null bodies, colliders
 * and sprites are skipped, so a cup may lack some of these parts.
 */
#include "game/targets/cup_motion.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/awaitables.h"
#include "engine/tween/tween.h"
#include "game/round/game_controller.h"
#include "game/shop/sprite_manager.h"

namespace game::cup_motion {

float Tilt(const engine::Transform& transform) {
  // The turned x axis gives the lean: a quarter turn counter-clockwise takes (1, 0) to (0, 1), and
  // atan2 reads 90.
  const glm::vec3 right = transform.localRotation() * glm::vec3(1, 0, 0);
  // Rounded to a thousandth of a degree, so that a cup turned to exactly 45° reads 45, not
  // the 45.00001 the quaternion's round-off gives.
  return std::round(glm::degrees(std::atan2(right.y, right.x)) * 1000) / 1000;
}

std::vector<engine::Ref<engine::SpriteRenderer>> Sprites(const engine::GameObject& cup) {
  std::vector<engine::Ref<engine::SpriteRenderer>> out;
  for (engine::SpriteRenderer* own : cup.GetComponents<engine::SpriteRenderer>()) out.emplace_back(own);
  for (engine::Transform* child : cup.transform()->children())
    for (engine::SpriteRenderer* sprite : child->gameObject()->GetComponents<engine::SpriteRenderer>())
      out.emplace_back(sprite);
  return out;
}

void Tint(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites, const engine::Color& colour) {
  for (engine::SpriteRenderer* sprite : sprites)
    if (sprite) sprite->SetColor(colour);
}

void TweenTint(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites, const engine::Color& colour,
               float seconds) {
  for (engine::SpriteRenderer* sprite : sprites)
    if (sprite) engine::Tween::Color(sprite, colour, seconds);
}

// With the base "cups/cup_paper", a picture ending in "_back" becomes "cups/cup_paper_back";
// everything before the layer is replaced.
std::string SkinSprite(const std::string& current, const std::string& skinBase) {
  for (const std::string layer : {"_back", "_front"})
    if (current.ends_with(layer)) return skinBase + layer;
  return current;  // not a layer of the cup (a hint hand a level put on it): left as it is
}

void WearSelectedSkin(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites) {
  const SpriteManager* skins = SpriteManager::Instance;
  const GameController* round = GameController::Instance;
  if (!skins || !round) return;
  const int id = round->currentSkinCup;
  if (id < 0 || id >= static_cast<int>(skins->listCup.size())) return;  // no such skin: the cup keeps its own look
  const std::string& skin = skins->listCup[static_cast<size_t>(id)];
  for (engine::SpriteRenderer* sprite : sprites)
    if (sprite) sprite->sprite = SkinSprite(sprite->sprite, skin);
}

void Freeze(engine::Rigidbody2D* body) {
  if (!body) return;
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  body->SetGravityScale(0);
}

void Release(engine::Rigidbody2D* body) {
  if (!body) return;
  body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  body->SetGravityScale(1);
}

void SetEnabled(engine::Collider2D* collider, bool enabled) {
  if (collider) collider->SetEnabled(enabled);
}

// The handle and the list are taken by value because the routine outlives the call; its frame then
// keeps its own copies.
engine::Routine PopAndVanish(engine::Ref<engine::Transform> cup,
                             std::vector<engine::Ref<engine::SpriteRenderer>> sprites, double afterShrink) {
  if (!cup) co_return;
  // A cup at scale 0.6 swells to 0.7 in x and y.
  const float swell = cup->localScale().x + 0.1f;
  engine::Tween::Scale(cup, glm::vec3(swell, swell, 0), 0.2f);
  co_await engine::Wait(0.2);
  // The cup may have been destroyed during the wait.
  if (!cup) co_return;
  engine::Tween::Scale(cup, glm::vec3(0), 0.3f);
  TweenTint(sprites, engine::Color::clear(), 0.3f);
  engine::Tween::LocalMoveY(cup, cup->position().y - 0.5f, 0.3f);
  // With 0.3 the routine returns as the shrink ends; with 1.0 it waits 0.7 s more, so the whole
  // exit takes 1.2 s.
  co_await engine::Wait(afterShrink);
}

}  // namespace game::cup_motion
