#pragma once
// The trigger in a cup's opening. A ball that drops into a counting cup ("TrueCup") is taken out
// of play; once the cup has settled it counts one success for the round, pops and vanishes. A
// decoy ("FakeCup") swallows balls and counts nothing. A cup that leans too far spills: that
// loses a normal round, while in the time-limit challenge the cup just breaks and goes. Cups of
// the time-limit challenge also count down from six and vanish when they reach zero.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "game/shared/modes.h"

namespace game {

class CupTrigger : public engine::Behaviour {
  PARABOLA_COMPONENT(CupTrigger, engine::Behaviour)
 public:
  static constexpr float kTipLimit = 45;      // degrees: beyond it the round watch starts
  static constexpr float kSpillLimit = 50;    // degrees: beyond it a settled cup does not count
  static constexpr float kMovingSpeed = 0.5;  // units per second: a faster cup settles longer
  static constexpr float kCountdownStart = 6;

  void Visit(engine::FieldVisitor& v) override;
  engine::Routine MakeRoutine(std::string_view name) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  engine::Routine ActiveOnStart();
  engine::Routine CountdownTimer();
  void ActiveText();
  engine::Routine PlaySound();
  engine::Routine DelayForHideCup();
  void PlayBreakParticle();
  engine::Routine DeLayForLoseGame();

  // How long a cup moving at `speed` settles before it counts.
  static double SettleSeconds(float speed);

  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::PolygonCollider2D> polygonCollider;
  engine::Ref<engine::BoxCollider2D> boxCollider;
  engine::Ref<engine::GameObject> text;
  float startScale = 1;
  engine::Ref<engine::ParticleSystem> successParticle;
  engine::Ref<engine::ParticleSystem> breakParticle;
  engine::Ref<engine::ParticleSystem> startParticles;
  bool isEnd = false;
  engine::Ref<engine::GameObject> parent;
  MODE currentMode = MODE::MODE1;
  engine::Ref<engine::WorldText> timeText;
  float totalTime = 0;
  int currentSpawnIndex = 0;
  bool canPlaySound = false;

 private:
  bool IsTimeLimitRound() const;
  void CaptureCup();
  void CapturePhysics();
  void ClearTimeText();
  void HideTimeText();
  void ShowTimeLeft();
  void HidePraise();
  bool IsCounting() const { return CompareTag("TrueCup"); }
  void TakeBall(engine::GameObject* ball);
  void SwallowBall(engine::GameObject* ball);
  engine::Routine BreakAndVanish();

  engine::RoutineHandle tipWatch_;
};

}  // namespace game
