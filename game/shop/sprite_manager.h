#pragma once
// The skin pictures, by skin id: the ball skins and the cup skins in shop order. The ball, the
// cups and the HUD's ball icons take their sprites from here.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"

namespace game {

class SpriteManager : public engine::Behaviour {
  PARABOLA_COMPONENT(SpriteManager, engine::Behaviour)
 public:
  static inline engine::WorldRef<SpriteManager> Instance;

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

  // The sprite of ball skin `id`; empty (with a warning) for an id the list does not have.
  std::string BallSprite(int id) const;
  // The base name of cup skin `id` (its layers add "_back" and "_front"); empty likewise.
  std::string CupSprite(int id) const;

  std::vector<std::string> listBall;
  std::vector<std::string> listCup;
};

}  // namespace game
