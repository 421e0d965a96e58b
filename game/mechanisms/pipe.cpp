/*
 * Wires the pipe up once, in Start: finds its parts by child index and turns `power` into the
 * stream's push force and the rotation speed. The order of the children therefore matters, and a
 * later change of `power` is not picked up here.
 */
#include "game/mechanisms/pipe.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Pipe);

void Pipe::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("_transform", _transform);
  v.Field("blade", blade);
  v.Field("pipeSprite", pipeSprite);
  v.Field("lightPS", lightPS);
  v.Field("isActivated", isActivated);
  v.Field("power", power);
  v.Field("rotateSpeed", rotateSpeed);
}

namespace {
engine::GameObject* Child(engine::Transform* t, int index) {
  engine::Transform* child = t->GetChild(index);
  // A null child gives null, so Start leaves that reference empty.
  return child ? child->gameObject() : nullptr;
}
}  // namespace

void Pipe::Start() {
  _transform = gameObject();
  blade = Child(transform(), 1);
  engine::GameObject* body = Child(transform(), 0);
  pipeSprite = body ? body->GetComponent<engine::SpriteRenderer>() : nullptr;
  engine::GameObject* stream = Child(transform(), 2);
  lightPS = stream ? stream->GetComponent<engine::ParticleSystem>() : nullptr;
  if (engine::ParticleSystem* air = lightPS) {
    air->pushBodies = true;
    air->pushForce = kForcePerPower * power;
  }
  // Replaces any authored value: a power of 5 gives 2 × 5 = 10 about z.
  rotateSpeed = {0, 0, kForcePerPower * power};
}

}  // namespace game
