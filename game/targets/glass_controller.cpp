/*
 * Runs a glass from intact to broken, and in the bottle challenge also its timed stay. A part that
 * is hit calls BreakFromPart, which takes the flight direction from the body, lets GlassBreak swap
 * the glass for shards and updates the round's counters; the part then calls WinIfLast. In the
 * challenge, OnEnable restores the glass and starts ActiveOnStart, which leads into
 * CountdownTimer, and OnDisable gives the spawn point back.
 */
#include "game/targets/glass_controller.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/component_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "game/media/sound_manager.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"
#include "game/targets/cup_motion.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(GlassController);

namespace {
// Root children 0 to 3 carry the intact glass's colliders (bowl, stem, foot, rim).
constexpr int kColliderChildren = 4;


void SetActiveIfPresent(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

// Kinetic energy, half the mass times the speed squared: mass 1 at velocity (2, 1) gives 0.5 * 5 =
// 2.5.
float GlassController::CollisionEnergy(float mass, glm::vec2 velocity) {
  return 0.5f * mass * glm::dot(velocity, velocity);
}

void GlassController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("glass", glass);
  v.Field("listPiece", listPiece);
  v.Field("force", force);
  v.Field("isBreak", isBreak);
  v.Field("_rigid", _rigid);
  v.Field("tut", tut);
  v.Field("timeText", timeText);
  v.Field("currentSpawnIndex", currentSpawnIndex);
  v.Field("totalTime", totalTime);
  v.Field("spriteRenderer1", spriteRenderer1);
  v.Field("spriteRenderer2", spriteRenderer2);
  v.Field("liquid", liquid);
  v.Field("col1", col1);
  v.Field("col2", col2);
  v.Field("col3", col3);
  v.Field("canvasText", canvasText);
  v.Field("polygonCollider", polygonCollider);
  v.Field("isTut", isTut);
}

// The name must match the one ActiveOnStart passes to StartCoroutine; names not known here go to
// the base class.
engine::Routine GlassController::MakeRoutine(std::string_view name) {
  if (name == "CountdownTimer") return CountdownTimer();
  return Base::MakeRoutine(name);
}

bool GlassController::IsBottleChallenge() const {
  const GameController* round = GameController::Instance;
  return round && round->gameMode == GameMode::Challenge && round->MapRule() == MODE::MODE5;
}

// The body is known from the moment the glass exists, so a contact in its very first step can
// already break it.
void GlassController::Awake() { _rigid = GetComponent<engine::Rigidbody2D>(); }

void GlassController::Start() { DisplayTut(); }

void GlassController::DisplayTut() { SetActiveIfPresent(tut, isTut); }

void GlassController::HideTut() { SetActiveIfPresent(tut, false); }

// ---- the bottle challenge ----

void GlassController::OnEnable() {
  // Outside the bottle challenge a glass stays as it was placed, with no countdown.
  if (!IsBottleChallenge()) return;
  totalTime = kCountdownStart;
  _rigid = GetComponent<engine::Rigidbody2D>();
  // Held still while it is set upright; ActiveOnStart releases the body 0.1 s later.
  if (engine::Rigidbody2D* body = _rigid) body->SetIsKinematic(true);
  transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
  ShowIntact(true);
  for (int i = 0; i < kShards && i < static_cast<int>(listPiece.size()); ++i)
    SetActiveIfPresent(listPiece[static_cast<size_t>(i)], false);
  StartCoroutine(ActiveOnStart());
}

// A bottle-challenge glass that goes frees its spawn point.
void GlassController::OnDisable() {
  if (!IsBottleChallenge()) return;
  if (GameController* round = GameController::Instance) round->FreeSpawnPoint(currentSpawnIndex);
}

engine::Routine GlassController::ActiveOnStart() {
  transform()->SetLocalScale(glm::vec3(kChallengeScale));
  co_await engine::Wait(0.1);
  if (engine::Rigidbody2D* body = _rigid) body->SetIsKinematic(false);
  ShowTimeLeft();
  StartCoroutine("CountdownTimer", CountdownTimer());
}

void GlassController::ShowTimeLeft() {
  if (timeText) timeText->text = std::to_string(static_cast<int>(totalTime));
}

// Takes off a second before the first wait, so a start of 3 shows 2, 1 and 0 one second apart. At
// 0 the glass closes out in the same pass, and the loop then ends.
engine::Routine GlassController::CountdownTimer() {
  while (totalTime > 0) {
    totalTime -= 1;
    ShowTimeLeft();
    if (totalTime > 0) {
      co_await engine::Wait(1);
      continue;
    }
    // The body, the parts and the liquid's drops, which have bodies of their own, are stopped
    // first so that physics does not disturb the scaling.
    if (engine::Rigidbody2D* body = _rigid) body->SetIsKinematic(true);
    for (engine::GameObject* part : {col1.get(), col2.get(), col3.get()}) SetActiveIfPresent(part, false);
    if (engine::GameObject* drops = liquid)
      for (engine::Transform* drop : drops->transform()->children())
        if (auto* body = drop->gameObject()->GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(true);
    // Swells by 0.1 for 0.2 s, then shrinks to nothing in 0.3 s. The waits match the tween times,
    // so neither tween cuts into the other.
    const float swollen = transform()->localScale().x + 0.1f;
    engine::Tween::Scale(transform(), glm::vec3(swollen, swollen, 0), 0.2f);
    co_await engine::Wait(0.2);
    engine::Tween::Scale(transform(), glm::vec3(0), 0.3f);
    co_await engine::Wait(0.3);
    // Deactivating the object runs OnDisable, which frees the spawn point.
    gameObject()->SetActive(false);
  }
}

// The countdown text goes at once, while the pictures, liquid and colliders stay for another
// second after the break.
engine::Routine GlassController::AutoDisable() {
  SetActiveIfPresent(canvasText, false);
  co_await engine::Wait(1);
  for (engine::SpriteRenderer* picture : {spriteRenderer1.get(), spriteRenderer2.get()})
    if (picture) picture->SetColor(engine::Color::clear());
  for (engine::GameObject* part : {liquid.get(), col1.get(), col2.get(), col3.get()}) SetActiveIfPresent(part, false);
  cup_motion::SetEnabled(polygonCollider, false);
}

// ---- breaking ----

void GlassController::ShowIntact(bool shown) {
  engine::GameObject* pictures = glass;
  if (!pictures) return;
  for (int i = 0; i < 2 && i < pictures->transform()->childCount(); ++i)
    pictures->transform()->GetChild(i)->gameObject()->SetActive(shown);
}

void GlassController::DisableOwnColliders() {
  // A child may hold several colliders, so each one found is switched off.
  for (int i = 0; i < kColliderChildren && i < transform()->childCount(); ++i)
    for (engine::Collider2D* collider : transform()->GetChild(i)->gameObject()->GetComponents<engine::Collider2D>())
      collider->SetEnabled(false);
}

void GlassController::FlyShards(glm::vec2 dir) {
  for (int i = 0; i < kShards && i < static_cast<int>(listPiece.size()); ++i) {
    engine::GameObject* shard = listPiece[static_cast<size_t>(i)];
    if (!shard) continue;
    shard->SetActive(true);
    // A zero direction, from a glass at rest, shows the shards without pushing them.
    if (auto* body = shard->GetComponent<engine::Rigidbody2D>()) body->AddForce(force * dir);
  }
}

void GlassController::GlassBreak(glm::vec2 dir) {
  GameController* round = GameController::Instance;
  if (round) {
    round->SetNumberGlassBreak(round->NumberGlassBreak() + 1);
    if (round->MapRule() != MODE::MODE5 && round->ui && round->levelMap)
      round->ui->ChangeTotalIndexText(round->NumberGlassBreak(), round->levelMap->numberOfGlass);
  }
  ShowIntact(false);
  DisableOwnColliders();
  if (engine::Rigidbody2D* body = _rigid) {
    // The velocity is cleared as well, because a kinematic body would keep drifting at its last
    // speed.
    body->SetVelocity({0, 0});
    body->SetIsKinematic(true);
    body->Sleep();
  }
  FlyShards(dir);
  if (round && round->MapRule() == MODE::MODE5) StartCoroutine(AutoDisable());
}

void GlassController::BreakFromPart() {
  isBreak = true;
  glm::vec2 dir{0, 0};
  if (const engine::Rigidbody2D* body = _rigid) {
    // Must be read before GlassBreak, which zeroes it. Velocity (3, 4) gives direction (0.6, 0.8);
    // a zero velocity is left out because normalizing it would divide by zero.
    const glm::vec2 velocity = body->velocity();
    if (glm::dot(velocity, velocity) > 0) dir = glm::normalize(velocity);
  }
  GlassBreak(dir);
  if (GameController* round = GameController::Instance) --round->numberOfGlass;
  if (SoundManager* sounds = SoundManager::Instance) sounds->BreakGlass();
}

// Call after BreakFromPart, which lowers the number of glasses left. The isWon flag keeps a later
// call from winning the same round again.
void GlassController::WinIfLast() {
  GameController* round = GameController::Instance;
  if (!round || !round->CheckWin() || round->isWon) return;
  round->WinGame();
  round->isWon = true;
}

}  // namespace game
