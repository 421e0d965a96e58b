#pragma once
// The root of a glass or a bottle, a target that has to be broken. Its collision parts
// (BodyController on the bowl, FootGlassController on the foot) decide when it breaks; this
// shatters it: the intact pictures and colliders go and the shards fly off along the way the
// glass was moving. In the bottle challenge a glass also grows in, counts down from six and
// pops away when its time is up, broken or not.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

namespace game {

class GlassController : public engine::Behaviour {
  PARABOLA_COMPONENT(GlassController, engine::Behaviour)
 public:
  static constexpr float kCountdownStart = 6;
  static constexpr float kChallengeScale = 0.6f;
  static constexpr int kShards = 7;

  // The energy of a body of `mass` moving at `velocity`: what a blow must carry to break a glass.
  static float CollisionEnergy(float mass, glm::vec2 velocity);

  void Visit(engine::FieldVisitor& v) override;
  engine::Routine MakeRoutine(std::string_view name) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shatters the glass; `dir` is a unit vector (the push the shards get) or zero (no push).
  void GlassBreak(glm::vec2 dir);
  void DisplayTut();
  void HideTut();

  // What a collision part does when a blow breaks the glass: marks it broken, shatters it along
  // its own direction of travel and takes it off the round's count of glasses left.
  void BreakFromPart();
  // Ends a glass round as won when the glass just broken was the last one; only the first call
  // for the round wins.
  void WinIfLast();

  engine::Routine ActiveOnStart();
  engine::Routine CountdownTimer();
  engine::Routine AutoDisable();

  engine::Ref<engine::GameObject> glass;
  std::vector<engine::Ref<engine::GameObject>> listPiece;
  float force = 0;
  bool isBreak = false;
  engine::Ref<engine::Rigidbody2D> _rigid;
  engine::Ref<engine::GameObject> tut;
  engine::Ref<engine::WorldText> timeText;
  int currentSpawnIndex = 0;
  float totalTime = 0;
  engine::Ref<engine::SpriteRenderer> spriteRenderer1, spriteRenderer2;
  engine::Ref<engine::GameObject> liquid;
  engine::Ref<engine::GameObject> col1, col2, col3;
  engine::Ref<engine::GameObject> canvasText;
  engine::Ref<engine::PolygonCollider2D> polygonCollider;
  bool isTut = false;

 private:
  bool IsBottleChallenge() const;
  void ShowIntact(bool shown);
  void DisableOwnColliders();
  void FlyShards(glm::vec2 dir);
  void ShowTimeLeft();
};

}  // namespace game
