/*
 * Gives a block its motion. Start applies the authored velocity, takes a block with sideways or
 * upward gravity away from the world's gravity, and holds the body still if time is stopped. From
 * then on FixedUpdate pushes such a block and scrolls its material, while the water triggers
 * change drag and gravity scale. All of this works through `rb2d`, which Start fills in, and is
 * skipped when there is no body.
 */
#include "game/mechanisms/block.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/pref_keys.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Block);

glm::vec3 Block::GravityOf(GravityType type) {
  switch (type) {
    case GravityType::Up: return {0, kGravity, 0};
    case GravityType::Left: return {-kGravity, 0, 0};
    case GravityType::Right: return {kGravity, 0, 0};
    case GravityType::Down: break;
  }
  // Down leaves the switch and ends here, as would a value outside the enum.
  return {0, -kGravity, 0};
}

void Block::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  // "type" names the component in content files, so the kind is written "blockType" there.
  v.Field("blockType", type);
  v.Field("isCutable", isCuttable);
  v.Field("canMakeSound", canMakeSound);
  v.Field("isEffectByCustomGravity", isEffectByCustomGravity);
  v.Field("gravityType", gravityType);
  v.Field("material", material);
  v.Field("initVelocity", initVelocity);
  v.Field("initAngularVelocity", initAngularVelocity);
  v.Field("scrollVel", scrollVel);
  v.Field("scrollSpeed", scrollSpeed);
}

bool Block::CallMethod(std::string_view method) {
  if (method == "Wake") Wake();
  else if (method == "Destroy") Destroy();
  else if (method == "DelayDestroy") DelayDestroy();
  else if (method == "Deactive") Deactive();
  else if (method == "Active") Active();
  else if (method == "Watered") Watered();
  else if (method == "ExitWater") ExitWater();
  else if (method == "DropTimerReset") DropTimerReset();
  else return Base::CallMethod(method);
  return true;
}

void Block::Awake() {
  _transform = gameObject();
  sr = GetComponent<engine::SpriteRenderer>();
}

void Block::Start() {
  rb2d = GetComponent<engine::Rigidbody2D>();
  ApplyInitialMotion();
  if (gravityType != GravityType::Down) SetUpCustomGravity();
  // The velocity and gravity are already set by now; switching off simulation last only delays
  // their effect until Wake.
  if (engine::Time::timeScale() == 0 && rb2d) {
    rb2d->SetSimulated(false);
    StartCoroutine(WakeWhenTimeRuns());
  }
}

// The start spin goes with the start velocity: a block authored with a spin alone stays still.
void Block::ApplyInitialMotion() {
  if (initVelocity == glm::vec3(0)) return;
  if (rb2d) {
    rb2d->SetVelocity({initVelocity.x, initVelocity.y});
    rb2d->SetAngularVelocity(initAngularVelocity);
  }
  // Clearing both values means the motion can't be given a second time.
  initVelocity = glm::vec3(0);
  initAngularVelocity = 0;
}

void Block::SetUpCustomGravity() {
  isEffectByCustomGravity = true;
  newGravity = GravityOf(gravityType);
  // With the scale left at 1, the world's pull would be added to the block's own.
  if (rb2d) rb2d->SetGravityScale(0);
  // Written only while the stored value is 0 or absent, so a different value is not overwritten.
  if (engine::PlayerPrefs::GetInt(PrefKeys::kTutBlock, 0) == 0) engine::PlayerPrefs::SetInt(PrefKeys::kTutBlock, 1);
}

engine::Routine Block::WakeWhenTimeRuns() {
  co_await engine::WaitUntil([] { return engine::Time::timeScale() != 0; });
  Wake();
}

void Block::Wake() {
  if (rb2d) rb2d->SetSimulated(true);
}

void Block::FixedUpdate() {
  if (!rb2d || !rb2d->simulated() || !isEffectByCustomGravity) return;
  // Multiplying by the mass makes the acceleration the same for every block: a mass of 2 gets a
  // force of 19.62 and still gains 9.81 per second.
  rb2d->AddForce(glm::vec2(newGravity) * rb2d->mass());
  ScrollFlow();
}

void Block::ScrollFlow() {
  // Computed from the game time instead of added up, so blocks sharing a material and a speed
  // write the same offset. At 5 s and speed 0.1 it is -0.5.
  scrollVel.y = -(engine::Time::time() * scrollSpeed);
  if (engine::Material* flow = FlowMaterial()) flow->SetTextureOffset("_MainTex", scrollVel);
}

// Looked up each step rather than kept: the world's material table may be reset meanwhile.
engine::Material* Block::FlowMaterial() const {
  if (!sr) return nullptr;
  engine::Material& shared = sr->sharedMaterial();
  return shared.name() == "Default" ? nullptr : &shared;
}

void Block::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag("Underwater")) Watered();
}

void Block::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.CompareTag("Underwater")) ExitWater();
}

void Block::Watered() {
  if (!rb2d) return;
  const WaterReaction reaction = WaterReactionOf(material);
  rb2d->SetDrag(reaction.drag);
  rb2d->SetAngularDrag(kWaterAngularDrag);
  rb2d->SetGravityScale(reaction.gravityScale);
}

// Only the drag dries off: a block keeps the gravity scale the water gave it.
void Block::ExitWater() {
  if (!rb2d) return;
  // Zero replaces whatever drag the body had before it entered the water.
  rb2d->SetDrag(0);
  rb2d->SetAngularDrag(kDryAngularDrag);
}

// The delayed method only deactivates the object, so Active can bring it back.
void Block::Destroy() { Invoke("DelayDestroy", 0.1f); }

void Block::Deactive() { gameObject()->SetActive(false); }

void Block::DelayDeactive(float delay) { Invoke("Deactive", delay); }

void Block::Active() { gameObject()->SetActive(true); }

}  // namespace game
