/*
 * Runs a cup from its growth to its exit: Start sets it up once in a normal round, OnEnable at
 * each appearance in a time-limit one, and both hand over to ActiveOnStart. After that the
 * countdown of a time-limit cup, the tilt watch in Update and, once a ball drops in,
 * DelayForHideCup run side by side. They share the parts found through `parent`, so they rely on
 * CaptureCup and CapturePhysics having run first. A time-limit cup leaves by deactivating
 * `parent`, which leads to OnDisable and frees its spawn point.
 */
#include "game/targets/cup_trigger.h"

#include <cmath>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/random.h"
#include "engine/tween/tween.h"
#include "game/media/sound_manager.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"
#include "game/targets/cup_feedback.h"
#include "game/targets/cup_motion.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(CupTrigger);

namespace {
// Cups of the first level carry a hint that goes away once something drops in.
constexpr int kFirstLevelHintChild = 5;


SoundManager* Sounds() { return SoundManager::Instance; }
}  // namespace

void CupTrigger::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("rb", rb);
  v.Field("polygonCollider", polygonCollider);
  v.Field("boxCollider", boxCollider);
  v.Field("text", text);
  v.Field("startScale", startScale);
  v.Field("successParticle", successParticle);
  v.Field("breakParticle", breakParticle);
  v.Field("startParticles", startParticles);
  v.Field("isEnd", isEnd);
  v.Field("parent", parent);
  v.Field("currentMode", currentMode);
  v.Field("timeText", timeText);
  v.Field("totalTime", totalTime);
  v.Field("currentSpawnIndex", currentSpawnIndex);
  v.Field("canPlaySound", canPlaySound);
}

engine::Routine CupTrigger::MakeRoutine(std::string_view name) {
  if (name == "CountdownTimer") return CountdownTimer();
  return Base::MakeRoutine(name);
}

// A speed of exactly 0.5 still gets the short wait of 1 s; 0.6 gets 2 s.
double CupTrigger::SettleSeconds(float speed) { return speed > kMovingSpeed ? 2.0 : 1.0; }

bool CupTrigger::IsTimeLimitRound() const {
  const GameController* round = GameController::Instance;
  return round && round->gameMode == GameMode::Challenge && round->MapRule() == MODE::MODE4;
}

// ---- set-up ----

void CupTrigger::CaptureCup() {
  // A trigger without a parent acts as its own cup. The scale is read now because ActiveOnStart
  // sets it to zero before growing the cup back.
  engine::Transform* above = transform()->parent();
  parent = above ? above->gameObject() : gameObject();
  startScale = parent->transform()->localScale().x;
}

void CupTrigger::CapturePhysics() {
  // The body and the polygon belong to the cup, the box to the trigger itself, so `parent` must be
  // set first.
  rb = parent->GetComponent<engine::Rigidbody2D>();
  polygonCollider = parent->GetComponent<engine::PolygonCollider2D>();
  boxCollider = GetComponent<engine::BoxCollider2D>();
}

void CupTrigger::Start() {
  const GameController* round = GameController::Instance;
  if (!round || round->gameMode != GameMode::Normal || round->MapRule() == MODE::MODE4) return;
  CaptureCup();
  CapturePhysics();
  ClearTimeText();
  HideTimeText();
  StartCoroutine(ActiveOnStart());
}

void CupTrigger::OnEnable() {
  // A pooled cup returns as its last exit left it, so the steps below undo a finished countdown, a
  // lean, a faded tint and a shown praise, and canPlaySound lets it break again.
  if (!IsTimeLimitRound()) return;
  canPlaySound = true;
  CaptureCup();
  currentMode = MODE::MODE4;
  ClearTimeText();
  if (timeText) timeText->gameObject()->SetActive(true);
  totalTime = kCountdownStart;
  CapturePhysics();
  // The quaternion takes w first: this is no rotation, so a cup that had tipped over starts
  // upright and Update does not spill it at once.
  parent->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
  cup_motion::Tint(cup_motion::Sprites(*parent), engine::Color::white());
  HidePraise();
  StartCoroutine(ActiveOnStart());
}

// A time-limit cup that goes (scored, spilled or timed out) frees its spawn point.
void CupTrigger::OnDisable() {
  if (!IsTimeLimitRound()) return;
  if (GameController* round = GameController::Instance) round->FreeSpawnPoint(currentSpawnIndex);
}

void CupTrigger::HidePraise() {
  if (!text) return;
  // Variants are switched off one by one because ActiveText only switches one on; an old one would
  // otherwise show beside the new.
  for (engine::Transform* variant : text->transform()->children()) variant->gameObject()->SetActive(false);
  text->SetActive(false);
}

engine::Routine CupTrigger::ActiveOnStart() {
  if (IsCounting()) cup_motion::WearSelectedSkin(cup_motion::Sprites(*parent));
  cup_motion::Freeze(rb);
  // A cup of no size has no shape: its colliders rest until it has grown (a pooled cup comes
  // back with them on).
  cup_motion::SetEnabled(polygonCollider, false);
  cup_motion::SetEnabled(boxCollider, false);
  engine::Transform* cup = parent->transform();
  cup->SetLocalScale(glm::vec3(0));
  co_await engine::Wait(0.2);
  // A time-limit cup may come back with the zero scale its exit left, which startScale then holds,
  // so it grows to a fixed 0.6.
  const float grown = currentMode == MODE::MODE4 ? 0.6f : startScale;
  engine::Tween::Scale(cup, glm::vec3(grown), 0.2f);
  co_await engine::Wait(0.2);
  cup_motion::Release(rb);
  cup_motion::SetEnabled(polygonCollider, true);
  cup_motion::SetEnabled(boxCollider, true);
  cup_feedback::Play(startParticles);
  if (currentMode != MODE::MODE4) co_return;
  cup_motion::TweenTint(cup_motion::Sprites(*parent), engine::Color::white(), 0);
  co_await engine::Wait(0.2);
  ShowTimeLeft();
  // Started under its name so that DelayForHideCup can stop it by that name.
  StartCoroutine("CountdownTimer", CountdownTimer());
}

// ---- the time-limit countdown ----

void CupTrigger::ClearTimeText() {
  if (timeText) timeText->text.clear();
}

void CupTrigger::HideTimeText() {
  if (timeText) timeText->gameObject()->SetActive(false);
}

void CupTrigger::ShowTimeLeft() {
  if (timeText) timeText->text = std::to_string(static_cast<int>(totalTime));
}

// Each pass subtracts first and waits after: from 6 the text shows 5, 4, 3, 2 and 1 for a second
// each, and the cup starts to vanish at 0, five seconds after the start.
engine::Routine CupTrigger::CountdownTimer() {
  while (totalTime > 0) {
    totalTime -= 1;
    ShowTimeLeft();
    if (totalTime > 0) {
      co_await engine::Wait(1);
      continue;
    }
    cup_motion::SetEnabled(polygonCollider, false);
    cup_motion::SetEnabled(boxCollider, false);
    if (rb) rb->SetIsKinematic(true);
    co_await cup_motion::PopAndVanish(parent->transform(), cup_motion::Sprites(*parent), 0.3);
    parent->SetActive(false);
  }
}

// ---- a ball drops in ----

void CupTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!parent) return;  // never set up: neither a normal round nor a time-limit one
  const GameController* round = GameController::Instance;
  // Whatever enters hides the hint, a ball or not; the child count guards the index, as 6 children
  // are needed for child 5 to exist.
  if (round && round->currentLevel == 1 && round->challengeMode != ChallengeMode::HardestPuzzle &&
      parent->transform()->childCount() > kFirstLevelHintChild)
    parent->transform()->GetChild(kFirstLevelHintChild)->gameObject()->SetActive(false);
  engine::GameObject* entering = other.gameObject();
  if (!entering->CompareTag("Ball")) return;
  if (IsCounting())
    TakeBall(entering);
  else if (CompareTag("FakeCup"))
    SwallowBall(entering);
}

void CupTrigger::TakeBall(engine::GameObject* ball) {
  ActiveText();
  ball->SetActive(false);
  cup_feedback::Play(successParticle);
  StartCoroutine(PlaySound());
  StartCoroutine(DelayForHideCup());
}

void CupTrigger::SwallowBall(engine::GameObject* ball) {
  cup_feedback::Play(successParticle);
  StartCoroutine(PlaySound());
  ball->SetActive(false);
}

void CupTrigger::ActiveText() {
  const GameController* round = GameController::Instance;
  if (!text || !round) return;
  int variant;
  // A rim touch outranks the rest: picks start at 0 after one, at 3 when currentBall is not 0, and
  // at 5 when both are 0.
  if (round->currentTriggerCup != 0)
    variant = engine::Random::Range(0, 3);
  else if (round->currentBall != 0)
    variant = engine::Random::Range(3, 5);
  else
    variant = engine::Random::Range(5, 7);
  engine::Transform* holder = text->transform();
  if (variant >= holder->childCount()) {
    engine::LogWarning("praise texts '" + holder->Path() + "' have " + std::to_string(holder->childCount()) +
                       " variants; variant " + std::to_string(variant) + " is missing");
    return;
  }
  holder->GetChild(variant)->gameObject()->SetActive(true);
  text->SetActive(true);
}

engine::Routine CupTrigger::PlaySound() { return cup_feedback::DropInSounds(IsCounting()); }

engine::Routine CupTrigger::DelayForHideCup() {
  // Without this the countdown could reach zero and remove the cup while it settles.
  StopCoroutine("CountdownTimer");
  ClearTimeText();
  // The opening closes too, so a second ball cannot score in the same cup.
  cup_motion::SetEnabled(boxCollider, false);
  const float speed = rb ? glm::length(rb->velocity()) : 0.0f;
  co_await engine::Wait(SettleSeconds(speed));
  // The lean is read after the wait: at 48° the cup is past the tip limit, yet it can still count
  // here, and at 51° it has spilled.
  if (std::abs(cup_motion::Tilt(*parent->transform())) > kSpillLimit) {
    PlayBreakParticle();
    if (text) text->SetActive(false);
    GameController* round = GameController::Instance;
    if (round && round->gameMode == GameMode::Normal) round->CheckLoseGame();
    co_return;
  }
  // Counted before the exit, so the round does not wait the 1.2 s it takes.
  if (GameController* round = GameController::Instance) round->SetCurrentCupSuccess(round->CurrentCupSuccess() + 1);
  cup_motion::SetEnabled(polygonCollider, false);
  if (rb) rb->SetIsKinematic(true);
  co_await cup_motion::PopAndVanish(parent->transform(), cup_motion::Sprites(*parent), 1.0);
  parent->SetActive(false);
}

// ---- spilling ----

void CupTrigger::Update() {
  const GameController* round = GameController::Instance;
  if (!parent || !round || round->GameState != GAMESTATE::Playing) return;
  // Exactly 45° does not start the watch; Tilt's rounding keeps this test from firing on
  // round-off.
  if (std::abs(cup_motion::Tilt(*parent->transform())) <= kTipLimit) return;
  // The watch is started once: every later start would only repeat its guarded effects.
  if (tipWatch_.IsRunning()) return;
  tipWatch_ = StartCoroutine(DeLayForLoseGame());
}

engine::Routine CupTrigger::DeLayForLoseGame() {
  if (text) text->SetActive(false);
  const GameController* round = GameController::Instance;
  if (!round) co_return;
  if (round->gameMode == GameMode::Normal) {
    PlayBreakParticle();
    co_await engine::Wait(1);
    if (GameController* still = GameController::Instance) still->CheckLoseGame();
  } else if (round->gameMode == GameMode::Challenge && canPlaySound) {
    co_await BreakAndVanish();
  }
}

engine::Routine CupTrigger::BreakAndVanish() {
  // Cleared first so that a later tip watch cannot start the break again; OnEnable sets it for the
  // next appearance.
  canPlaySound = false;
  if (SoundManager* sounds = Sounds()) sounds->WaterFall();
  cup_feedback::Play(breakParticle);
  ClearTimeText();
  HideTimeText();
  cup_motion::SetEnabled(boxCollider, false);
  co_await engine::Wait(1);
  engine::Tween::Scale(parent->transform(), glm::vec3(0), 0.3f);
  cup_motion::TweenTint(cup_motion::Sprites(*parent), engine::Color::clear(), 0.3f);
  co_await engine::Wait(0.3);
  parent->SetActive(false);
}

void CupTrigger::PlayBreakParticle() {
  // Both the tip watch and DelayForHideCup can report the same spill; isEnd lets the sound and
  // effect play once.
  if (isEnd) return;
  isEnd = true;
  if (SoundManager* sounds = Sounds()) sounds->WaterFall();
  cup_feedback::Play(breakParticle);
  ClearTimeText();
  HideTimeText();
}

}  // namespace game
