#pragma once
// One star of the win screen. Its appear animation calls Sound, HideFadedStar and, at its end,
// Active, which lights the next star while the round earned more, or pays the coins out where
// the chain stops.
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace game {

class StarImgWinGame final : public engine::Behaviour {
  PARABOLA_COMPONENT(StarImgWinGame, engine::Behaviour)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;

  void Sound();
  void HideFadedStar();
  void Active();

  // The star's rank, 1 to 3.
  int idStar = 1;
  engine::Ref<StarImgWinGame> next;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Image> fadedStar;
};

}  // namespace game
