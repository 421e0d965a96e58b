#pragma once
// One of a pair of portals. A ball that enters is taken in (held still, moved to the partner's
// mouth) and queued at the partner, which releases its queue one ball at a time, each with the
// velocity, spin and scale it had when it went in. The partner ignores everything that enters
// it for a second after each transfer, so a released ball does not go straight back.
#include <deque>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "game/mechanisms/received_package.h"

namespace game {

class TeleportPortal : public engine::Behaviour {
  PARABOLA_COMPONENT(TeleportPortal, engine::Behaviour)
 public:
  static constexpr double kGuardSeconds = 1.0;
  static constexpr double kReleaseGap = 0.2;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // Hands a ball this portal has taken in over to the partner.
  void Send(engine::GameObject* t, glm::vec3 defaultScale, glm::vec2 defaultVelocity, float defaultAngularVelocity);
  void Receive(const ReceivedPackage& package);
  // Ignores whatever enters for the next second.
  void Resett();
  // World position of the authored reference point (the portal itself when none is set).
  glm::vec3 MouthPosition() const;

  engine::Ref<TeleportPortal> other;
  engine::Ref<engine::GameObject> pos;
  engine::Ref<engine::Animator> ani;
  bool isUsing = false;
  engine::Ref<engine::ParticleSystem> teleportBurst;
  bool Used = false;
  std::vector<engine::Ref<engine::GameObject>> currentObjs;
  std::deque<ReceivedPackage> queue;

 private:
  engine::Routine DoWaitForReceive();
  engine::Routine DoCheck(engine::Ref<engine::GameObject> c);
  engine::Routine DoSuckIn(engine::Ref<engine::GameObject> t);
  engine::Routine DoReceive(ReceivedPackage package);
  engine::Routine DoSpitOut(ReceivedPackage package);
  engine::Routine DoReset();

  bool IsTakingIn(const engine::GameObject* t) const;
  void Forget(const engine::GameObject* t);
  void PlayEffect() const;
  void SetTrigger(const char* name) const;
};

}  // namespace game
