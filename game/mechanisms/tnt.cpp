/*
 * Takes a crate from armed to blown along two ways that meet in Blow(): the trigger starts the
 * fuse animation, whose event comes back by name through CallMethod() to Active(), while
 * DelayBlow() starts a countdown that Update() runs down. blown_ lets just the first of them
 * through. Blow() gathers the neighbours into inBlast_, switches its own circle off, hides its
 * parts, hands the chain delay to the crates it found and fires the particles. isExploded means
 * armed, not blown.
 */
#include "game/mechanisms/tnt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "game/media/effect_controller.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(TNT);

void TNT::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("isExploded", isExploded);
  v.Field("durable", durable);
  v.Field("radius", radius);
  v.Field("maxForce", maxForce);
}

bool TNT::CallMethod(std::string_view method) {
  if (method == "Active") Active();
  else if (method == "Blow") Blow();
  else if (method == "Deactive") Deactive();
  else return Base::CallMethod(method);
  return true;
}

void TNT::Start() {
  _transform = gameObject();
  crateCollider = GetComponent<engine::BoxCollider2D>();
  collider = GetComponent<engine::CircleCollider2D>();
  pointEffector = GetComponent<engine::PointEffector2D>();
  ps = GetComponent<engine::ParticleSystem>();
  anim = GetComponent<engine::Animator>();
  // The field is copied to the circle once, here; changing it later does not resize the blast.
  if (engine::CircleCollider2D* circle = collider) circle->SetRadius(radius);
  if (engine::PointEffector2D* effector = pointEffector) {
    effector->SetForceMagnitude(0);
    effector->SetEnabled(false);
  }
  engine::Transform* own = transform();
  // Children are told apart by order: 0 is the sprite, 1 the grip. A missing one stays null and
  // Blow() skips it.
  if (own->childCount() > 0) tntSprite = own->GetChild(0)->gameObject();
  if (own->childCount() > 1) handGrip = own->GetChild(1)->gameObject();
}

void TNT::OnTriggerEnter2D(engine::Collider2D&) {
  if (isExploded) return;
  isExploded = true;
  if (engine::Animator* fuse = anim) fuse->SetBool("Active", true);
}

void TNT::Active() { Blow(); }

void TNT::DelayBlow(float time) {
  if (blown_) return;
  // The earliest delay wins: with 0.04 s left, a call with 0.1 leaves 0.04, so a crate reported
  // twice, by its box and its circle, is not put off.
  blowIn_ = blowIn_ < 0 ? time : std::min(blowIn_, time);
}

void TNT::Update() {
  if (blowIn_ < 0) return;
  blowIn_ -= engine::Time::deltaTime();
  if (blowIn_ <= 0) Blow();
}

// A crate blows once: a fuse that burns out after a chain already set it off does nothing.
void TNT::Blow() {
  if (blown_) return;
  blown_ = true;
  blowIn_ = -1;
  // Has to come before the circle is switched off: the search returns 0 for a circle that is not
  // simulated.
  const int found = CollectBlastColliders();
  if (engine::CircleCollider2D* circle = collider) circle->SetEnabled(false);
  if (SoundManager* sounds = SoundManager::Instance) sounds->Boom();
  if (EffectController* effects = EffectController::Instance) effects->ExplosionEffect(transform()->position());
  for (engine::GameObject* part : {tntSprite.get(), handGrip.get()})
    if (part) part->SetActive(false);
  SetOffCrates(found);
  Deactive();
  FireBlastParticles();
}

int TNT::CollectBlastColliders() {
  const engine::CircleCollider2D* circle = collider;
  if (!circle || !circle->IsSimulatedShape()) return 0;
  const engine::Transform* own = transform();
  const glm::vec3 scale = own->lossyScale();
  // The larger axis scale counts, without its sign so that mirrored crates work: radius 2 at scale
  // (0.5, -0.25) gives 1.
  const float worldRadius = circle->radius() * std::max(std::abs(scale.x), std::abs(scale.y));
  const glm::vec2 centre{own->TransformPoint(glm::vec3(circle->offset(), 0))};
  // Room for this crate's own two colliders besides the ten others.
  std::array<engine::Collider2D*, kMaxBlastColliders + 2> hits{};
  const int n = engine::PhysicsWorld::Current().OverlapCircleNonAlloc(centre, worldRadius, hits);
  int kept = 0;
  for (int i = 0; i < n && kept < kMaxBlastColliders; ++i)
    if (hits[static_cast<size_t>(i)]->gameObject() != gameObject()) inBlast_[static_cast<size_t>(kept++)] = hits[static_cast<size_t>(i)];
  return kept;
}

void TNT::SetOffCrates(int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* other = inBlast_[static_cast<size_t>(i)]->gameObject();
    if (!other->CompareTag("TNT")) continue;
    if (TNT* crate = other->GetComponent<TNT>()) crate->DelayBlow(kChainDelay);
  }
  // These are raw pointers, so they are dropped before any of the colliders can be destroyed.
  inBlast_.fill(nullptr);
}

void TNT::Deactive() {
  if (engine::BoxCollider2D* body = crateCollider) body->SetEnabled(false);
}

// The engine's particles push with a force per unit of their speed; a particle flying at the
// average start speed pushes with maxForce.
void TNT::FireBlastParticles() {
  engine::ParticleSystem* blast = ps;
  if (!blast) return;
  // Start speeds of 4 to 6 average 5, so maxForce 20 gives 4 per unit of speed: 20 at speed 5, 24
  // at 6. The floor of 1e-3 keeps a zero speed from dividing by zero.
  const float averageSpeed = std::max((blast->startSpeed.x + blast->startSpeed.y) / 2, 1e-3f);
  blast->pushBodies = true;
  blast->pushForce = maxForce / averageSpeed;
  blast->Play();
}

}  // namespace game
