#pragma once
// The general stickman of a level scene. A skeleton stickman goes about one everyday action,
// picked by `numberOfAnim` from the action table (or the dance table), until the level is won,
// when Active() plays the action's "after" animation and the sound that goes with the scene: a
// sleeper wakes up cross, a thief is caught by the police, a dancer drops. Its sound loops wait
// on the skeleton's events: chewing and snoring for a sleeper, a whistle for any action whose
// animation whistles. The older sprite stickman swaps pictures instead and shows a cross bubble.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class StickAnimController : public engine::Behaviour {
  PARABOLA_COMPONENT(StickAnimController, engine::Behaviour)
 public:
  // One row of the action tables: the idle animation, whether it loops, and the win animation.
  struct Action {
    const char* idle;
    bool loops;
    const char* win;
  };
  static const std::vector<Action>& ActionTable();
  static const std::vector<Action>& DanceTable();
  // Dance rows from this one on start their idle animation themselves.
  static constexpr int kFirstPlayingDance = 6;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Start() override;
  void OnDisable() override;

  // The win reaction.
  void Active();
  // Applies row `number` of the action table (the dance table for a dancer); any other number
  // leaves the names and what plays as they are.
  void GetAction(int number);

  engine::Routine DoLaugh();
  engine::Routine DoSleep();
  engine::Routine DoWhistle();
  engine::Routine AfterCatch();

  // Sound hooks for authored animation events.
  void Slap();
  void StickAngry();
  void ThiefLaugh();
  void GirlLaugh();
  void SoundSnoring();
  void Chewing();

  engine::Ref<engine::Animator> anim;
  bool isSkeletal = true;
  std::vector<std::string> listIdleSprite, listActiveSprite;  // sprite names
  std::string angry, unknownSprite;  // sprite names
  engine::Ref<engine::SpriteRenderer> renderer, renderer1;
  engine::Ref<engine::SkeletonAnimation> skeleton;
  int numberOfAnim = 0;
  std::string idleAnim, activeAnim;
  bool isDance = false;
  engine::Ref<engine::GameObject> zAnim;
  bool clamp = false;
  bool sleep = false;
  engine::Ref<engine::GameObject> police;
  bool haveThief = false;
  bool isNew = false;

 private:
  void StartSprite();
  void ActiveSprite();
  void ReactOnSkeleton();
  void WakeSleeper();
  void Play(std::string_view animation, bool loop);
};

}  // namespace game
