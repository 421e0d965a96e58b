/*
 * Ties a glass's collision parts to the controller on their parent object and measures the energy
 * that contacts carry. Touching a spike trigger breaks the glass whatever the energy, and once one
 * part has broken it, IntactGlass turns the other away.
 */
#include "game/targets/glass_part.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

void GlassPart::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("glassController", glassController);
  v.Field("minBreak", minBreak);
}

void GlassPart::Awake() {
  if (engine::Transform* parent = transform()->parent()) glassController = parent->gameObject()->GetComponent<GlassController>();
}

void GlassPart::OnTriggerEnter2D(engine::Collider2D& other) {
  GlassController* glass = IntactGlass();
  if (!glass || !other.gameObject()->CompareTag("Spike")) return;
  glass->HideTut();
  // The break has to come first: it takes this glass off the count that decides whether it was the
  // last.
  glass->BreakFromPart();
  glass->WinIfLast();
}

GlassController* GlassPart::IntactGlass() const {
  GlassController* glass = glassController;
  return glass && !glass->isBreak ? glass : nullptr;
}

float GlassPart::BlowEnergy(const engine::Collision2D& collision) {
  const engine::Rigidbody2D* other = collision.rigidbody();
  // A contact without a rigidbody carries no energy; 2 kg at 4 units per second gives 16.
  return other ? GlassController::CollisionEnergy(other->mass(), collision.relativeVelocity()) : 0;
}

float GlassPart::OwnEnergy() const {
  const GlassController* glass = glassController;
  const engine::Rigidbody2D* body = glass ? glass->_rigid.get() : nullptr;
  return body ? GlassController::CollisionEnergy(body->mass(), body->velocity()) : 0;
}

}  // namespace game
