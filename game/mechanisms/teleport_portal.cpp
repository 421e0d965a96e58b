/*
 * Moves a ball between portals through a chain of coroutines. A trigger entry leads to DoCheck,
 * which lists the ball, and DoSuckIn, which records its motion, freezes it and places it at the
 * partner; a frame later Send puts the package on the partner's queue. There the loop begun in
 * Start polls the queue and runs DoReceive and DoSpitOut. Two flags steer this: Used closes a
 * portal to new entries, while isUsing holds back the next queued ball.
 */
#include "game/mechanisms/teleport_portal.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(TeleportPortal);

void TeleportPortal::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("other", other);
  v.Field("pos", pos);
  v.Field("isUsing", isUsing);
  v.Field("par", teleportBurst);
  v.Field("Used", Used);
}

bool TeleportPortal::CallMethod(std::string_view method) {
  if (method != "Resett") return Base::CallMethod(method);
  Resett();
  return true;
}

void TeleportPortal::Start() {
  ani = GetComponent<engine::Animator>();
  StartCoroutine(DoWaitForReceive());
}

void TeleportPortal::OnTriggerEnter2D(engine::Collider2D& entered) {
  // Tested before the sound, so a guarded portal is silent too.
  if (Used) return;
  if (SoundManager* sounds = SoundManager::Instance) sounds->Teleport();
  StartCoroutine(DoCheck(entered.gameObject()));
}

void TeleportPortal::Send(engine::GameObject* t, glm::vec3 defaultScale, glm::vec2 defaultVelocity,
                          float defaultAngularVelocity) {
  Forget(t);
  if (other) other->Receive(ReceivedPackage{t, defaultScale, defaultVelocity, defaultAngularVelocity});
}

void TeleportPortal::Receive(const ReceivedPackage& package) { queue.push_back(package); }

void TeleportPortal::Resett() {
  Used = true;
  // A new transfer restarts the guard, so it lasts a full second after the latest one.
  StopCoroutine("DoReset");
  // Started under its name so that the stop call above can find it.
  StartCoroutine("DoReset", DoReset());
}

engine::Routine TeleportPortal::DoWaitForReceive() {
  for (;;) {
    if (!isUsing && !queue.empty()) {
      ReceivedPackage package = queue.front();
      queue.pop_front();
      StartCoroutine(DoReceive(std::move(package)));
      // DoReceive waits a frame before DoSpitOut clears this flag, so the clearing comes after
      // this line.
      isUsing = true;
      co_await engine::Wait(kReleaseGap);
    } else {
      co_await engine::NextFrame();
    }
  }
}

engine::Routine TeleportPortal::DoCheck(engine::Ref<engine::GameObject> c) {
  if (c && c->CompareTag("Ball")) {
    // A ball stays listed until it is sent, so a repeated entry in that time starts no second
    // transfer.
    if (IsTakingIn(c)) co_return;
    currentObjs.push_back(c);
    SetTrigger("Active");
    StartCoroutine(DoSuckIn(c));
  }
  co_await engine::NextFrame();
}

// Holding a Ref lets the coroutine notice, after its wait, that the ball has been destroyed.
engine::Routine TeleportPortal::DoSuckIn(engine::Ref<engine::GameObject> t) {
  auto* body = t ? t->GetComponent<engine::Rigidbody2D>() : nullptr;
  if (!other || !body) {
    // Nowhere to send it, or nothing to hold still: the ball goes on as it was.
    Forget(t);
    co_return;
  }
  // The partner must be closed before the ball is placed inside it, or that arrival would count as
  // an entry.
  other->Resett();
  PlayEffect();
  // Scale and motion are read before the lines below zero the velocities.
  const glm::vec3 scale = t->transform()->localScale();
  const glm::vec2 velocity = body->velocity();
  const float spin = body->angularVelocity();
  body->SetVelocity({0, 0});
  body->SetAngularVelocity(0);
  body->SetIsKinematic(true);
  const glm::vec3 at = t->transform()->position();
  const glm::vec3 from = MouthPosition();
  const glm::vec3 to = other->MouthPosition();
  // Only the x offset from the mouth survives: a ball at x -0.7, with mouths at 0 and 6, lands at
  // 5.3 on the exit mouth's height.
  t->transform()->SetPosition({at.x - from.x + to.x, to.y, to.z});
  co_await engine::NextFrame();
  if (!t) {
    // With null this removes just the entries of destroyed balls.
    Forget(nullptr);
    co_return;
  }
  Send(t, scale, velocity, spin);
}

engine::Routine TeleportPortal::DoReceive(ReceivedPackage package) {
  PlayEffect();
  co_await engine::NextFrame();
  StartCoroutine(DoSpitOut(std::move(package)));
}

engine::Routine TeleportPortal::DoSpitOut(ReceivedPackage package) {
  SetTrigger("pulse");
  if (engine::GameObject* t = package.t) {
    if (auto* body = t->GetComponent<engine::Rigidbody2D>()) {
      body->SetIsKinematic(false);
      body->SetVelocity(package.defaultVelocity);
      body->SetAngularVelocity(package.defaultAngularVelocity);
    }
    t->transform()->SetLocalScale(package.defaultScale);
  }
  // Cleared even when the package has no ball, since otherwise the queue would stop for good.
  isUsing = false;
  co_await engine::NextFrame();
}

engine::Routine TeleportPortal::DoReset() {
  co_await engine::Wait(kGuardSeconds);
  Used = false;
}

bool TeleportPortal::IsTakingIn(const engine::GameObject* t) const {
  return std::any_of(currentObjs.begin(), currentObjs.end(),
                     [t](const engine::Ref<engine::GameObject>& taken) { return taken.get() == t; });
}

// Also drops entries whose ball has been destroyed meanwhile.
void TeleportPortal::Forget(const engine::GameObject* t) {
  std::erase_if(currentObjs, [t](const engine::Ref<engine::GameObject>& taken) { return !taken || taken.get() == t; });
}

glm::vec3 TeleportPortal::MouthPosition() const {
  const engine::GameObject* point = pos ? pos.get() : gameObject();
  return point->transform()->position();
}

void TeleportPortal::PlayEffect() const {
  if (engine::ParticleSystem* effect = teleportBurst) effect->Play();
}

void TeleportPortal::SetTrigger(const char* name) const {
  if (engine::Animator* animator = ani) animator->SetTrigger(name);
}

}  // namespace game
