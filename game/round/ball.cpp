/*
 * Takes one throwable ball from its appearance to its launch and removal. OnEnable resets the
 * state and starts Appear, which grows the ball and then sets isReady. Until launch, Update reads
 * the shared TavBallController: a drag makes FollowDrag compute shotForce and place the dots, and
 * canShoot makes Launch give that force to the body and tell the GameController. An object can be
 * enabled again for another throw, so the launch flags and the body type are reset in OnEnable.
 */
#include "game/round/ball.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/time.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/shop/sprite_manager.h"
#include "engine/tween/tween.h"
#include "game/media/sound_manager.h"
#include "game/round/camera_follow.h"
#include "game/round/game_controller.h"
#include "game/round/level_map.h"
#include "game/round/tav_ball_controller.h"
#include "game/round/trajectory_preview.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Ball);

namespace {
const engine::Color kDotGrey{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};

// Rises from 0 to `length` and falls back, as t runs over 2 × length.
float PingPong(float t, float length) {
  // The period is 2 × length: with length 0.2, t = 0.3 is past the peak and returns 0.4 - 0.3 =
  // 0.1.
  const float phase = std::fmod(t, 2 * length);
  return phase <= length ? phase : 2 * length - phase;
}
}  // namespace

void Ball::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("numberOfDots", numberOfDots);
  v.Field("dotSeparation", dotSeparation);
  v.Field("dotShift", dotShift);
  v.Field("trajectoryDots", trajectoryDots);
  v.Field("shootingPowerX", shootingPowerX);
  v.Field("shootingPowerY", shootingPowerY);
  v.Field("dots", dots);
  v.Field("breakParticle", breakParticle);
  v.Field("isShooted", isLaunched);
  v.Field("isReady", isReady);
  v.Field("currentScale", currentScale);
  v.Field("shotForce", shotForce);
}

// False without a round or a map, so callers need no null checks of their own.
bool Ball::IsTimedMap() const {
  const GameController* round = GameController::Instance;
  const LevelMap* map = round ? round->levelMap.get() : nullptr;
  return map && (map->gamemode == MODE::MODE4 || map->gamemode == MODE::MODE5);
}

engine::SpriteRenderer* Ball::Sprite() const { return gameObject()->GetComponent<engine::SpriteRenderer>(); }

void Ball::OnEnable() {
  if (!_transform) _transform = transform();
  gameObject()->SetTag("Ball");
  isReady = false;
  isLaunched = false;
  ballFingerDiff = glm::vec3(0);
  ShowDots(false);
  LayOutDots();
  // A timed map's ball ends its flight shrunk to zero by AutoDisable and perhaps made transparent
  // by a spike, so its size and colour are set here instead of being read from the object.
  if (IsTimedMap()) {
    currentScale = 0.6f;
    if (engine::SpriteRenderer* sprite = Sprite()) sprite->SetColor(engine::Color{1, 1, 1, 1});
  } else {
    // Has to be read before Appear starts, because Appear sets the scale to zero and later grows
    // the ball back to this value.
    currentScale = _transform->localScale().x;
  }
  circleCollider = gameObject()->GetComponent<engine::CircleCollider2D>();
  ballRB = gameObject()->GetComponent<engine::Rigidbody2D>();
  if (engine::Rigidbody2D* body = ballRB) {
    body->SetVelocity({0, 0});
    const GameController* round = GameController::Instance;
    if (round && round->gameMode == GameMode::Challenge && circleCollider) circleCollider->SetEnabled(false);
    // A kinematic body is not pulled down by gravity, so the ball hangs in place until Launch
    // makes it dynamic.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  }
  for (int k = 0; k < numberOfDots && k < static_cast<int>(dots.size()); ++k)
    if (engine::GameObject* dot = dots[static_cast<size_t>(k)])
      if (auto* sprite = dot->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(kDotGrey);
  StartCoroutine(Appear());
}

// Takes about 0.4 s: half of it at zero scale, half growing. isReady comes last because IdlePulse
// writes the scale every frame and would fight the tween. It holds back only the pulse, so a throw
// may come earlier.
engine::Routine Ball::Appear() {
  WearSelectedSkin();
  _transform->SetLocalScale(glm::vec3(0));
  // The input object is shared between balls; a canShoot left set would launch this one at its
  // next Update.
  if (TavBallController* input = TavBallController::Instance) {
    input->canShoot = false;
    input->isClick = false;
  }
  co_await engine::Wait(0.2);
  engine::Tween::Scale(_transform, currentScale * one, 0.2f);
  co_await engine::Wait(0.2);
  isReady = true;
}

void Ball::WearSelectedSkin() {
  const SpriteManager* skins = SpriteManager::Instance;
  const GameController* round = GameController::Instance;
  engine::SpriteRenderer* sprite = Sprite();
  if (!skins || !round || !sprite) return;
  // A skin the list does not have (warned about) leaves the ball its authored look.
  if (const std::string skin = skins->BallSprite(round->currentSkin); !skin.empty()) sprite->sprite = skin;
}

void Ball::Start() {
  if (circleCollider) circleCollider->SetEnabled(false);
  ShowDots(false);
  ballFingerDiff = glm::vec3(0);
  LayOutDots();
}

// Hides all children first, so dots from a larger earlier count do not linger. The rest taper: dot
// 0 has scale 0.4 and dot 19 has 0.4 - 0.152 = 0.248. At k = 50 the scale would reach zero.
void Ball::LayOutDots() {
  engine::GameObject* holder = trajectoryDots;
  if (!holder) return;
  const auto& children = holder->transform()->children();
  for (engine::Transform* child : children) child->gameObject()->SetActive(false);
  for (int k = 0; k < numberOfDots && k < static_cast<int>(children.size()); ++k) {
    engine::Transform* dot = children[static_cast<size_t>(k)];
    dot->gameObject()->SetActive(true);
    dot->SetLocalScale(glm::vec3(0.4f - 0.008f * static_cast<float>(k)));
  }
}

// Switches the holder and not the dots, so the choice LayOutDots made for each child survives
// hiding.
void Ball::ShowDots(bool visible) {
  if (trajectoryDots) trajectoryDots->SetActive(visible);
}

void Ball::Update() {
  // After launch the scale and the dots are left alone until OnEnable clears the flag.
  if (isLaunched) return;
  TavBallController* input = TavBallController::Instance;
  if (!input) return;
  if (input->isDrag) FollowDrag();
  else ShowDots(false);
  if (!input->isClick && isReady) IdlePulse();
  // Comes after FollowDrag, so a drag handled in this frame has already updated shotForce.
  if (input->canShoot) Launch();
}

// Built afresh on each call from ballPos and shotForce, so FollowDrag must set both before it
// places the dots.
TrajectoryPreview Ball::Preview() const {
  return TrajectoryPreview{glm::vec2(ballPos), shotForce, dotShift, dotSeparation, ballRB};
}

glm::vec2 Ball::DotPosition(int k) const { return Preview().DotPosition(k); }

void Ball::FollowDrag() {
  // Undoes whatever size the idle pulse had reached.
  _transform->SetLocalScale(currentScale * one);
  // Lowers the member itself, so a later LayOutDots is held to the same limit.
  if (numberOfDots > kMaxDots) numberOfDots = kMaxDots;
  ballPos = _transform->position();
  ballFingerDiff = -TavBallController::Instance->direction;
  // Shortens the pull but keeps its angle: a length of 6.25 becomes 5. A zero vector never reaches
  // normalize, as its length is below kMaxPull.
  if (glm::length(ballFingerDiff) >= kMaxPull) ballFingerDiff = glm::normalize(ballFingerDiff) * kMaxPull;
  shotForce = {ballFingerDiff.x * shootingPowerX, ballFingerDiff.y * shootingPowerY};
  // A pull of 0.2 or less hides the dots, but shotForce is still set from it.
  ShowDots(glm::length(glm::vec2(ballFingerDiff)) > 0.2f);
  if (const auto last = Preview().PlaceDots(dots, numberOfDots)) {
    x1 = last->x;
    y1 = last->y;
  }
}

// Swells by up to 0.2 and back. 0.25 × time covers 0.2 in 0.8 s, so a full cycle lasts 1.6 s.
void Ball::IdlePulse() {
  const float s = currentScale + PingPong(0.25f * engine::Time::time(), 0.2f);
  _transform->SetLocalScale({s, s, 0});
}

void Ball::Launch() {
  TavBallController* input = TavBallController::Instance;
  engine::Rigidbody2D* body = ballRB;
  if (body && body->bodyType() == engine::RigidbodyType2D::Kinematic) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  // Cleared at once so that the next ball, reading the same input, does not launch on this
  // release.
  input->canShoot = false;
  if (circleCollider) circleCollider->SetEnabled(true);
  if (SoundManager* sounds = SoundManager::Instance) sounds->ThrowBall();
  if (body) {
    // Takes off one frame's share of the averaged drags: angular drag 0.05, drag 0 and a 0.02 s
    // frame give 0.025 × 0.02 = 0.0005, or 0.05 % of the speed.
    const float damping = (body->angularDrag() + body->drag()) / 2 * engine::Time::deltaTime();
    body->SetVelocity(shotForce - shotForce * damping);
  }
  GameController* round = GameController::Instance;
  if (round) {
    if (round->gameMode == GameMode::Challenge && round->challengeMode == ChallengeMode::HardestPuzzle) {
      const glm::vec2 p = body ? body->position() : glm::vec2(_transform->position());
      round->SaveTransformCurrentBall(p.x, p.y, 0);
    } else {
      round->ActiveNextBall();
    }
    // The camera glides after it on a follow-the-ball map.
    if (CameraFollow* camera = CameraFollow::Instance) camera->FollowFlight(transform());
    // A timed map's ball retires by itself; on other maps each launch checks whether the balls
    // have run out.
    if (IsTimedMap()) StartCoroutine(AutoDisable());
    else round->CheckNoBall();
  }
  isLaunched = true;
  ShowDots(false);
  input->isClick = false;
}

// Ends about 5.2 s after launch. The tag goes after 3 s, so checks for "Ball" stop matching while
// the ball is still in view; OnEnable puts it back.
engine::Routine Ball::AutoDisable() {
  co_await engine::Wait(3);
  gameObject()->SetTag("Untagged");
  co_await engine::Wait(2);
  engine::Tween::Scale(_transform, glm::vec3(0), 0.2f);
  co_await engine::Wait(0.2);
  gameObject()->SetActive(false);
}

void Ball::OnCollisionEnter2D(engine::Collision2D&) {
  const engine::Rigidbody2D* body = ballRB;
  // Contacts slower than 4 units per second are silent, which keeps a settling ball quiet.
  if (!body || glm::length(body->velocity()) < 4) return;
  if (SoundManager* sounds = SoundManager::Instance) sounds->BallBounce();
}

void Ball::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject()->CompareTag("Spike")) return;
  if (SoundManager* sounds = SoundManager::Instance) sounds->BallExplode();
  if (engine::ParticleSystem* particles = breakParticle) particles->Play();
  if (circleCollider) circleCollider->SetEnabled(false);
  // The ball turns transparent but stays active, so a running AutoDisable can still finish.
  if (engine::SpriteRenderer* sprite = Sprite()) sprite->SetColor(engine::Color{0, 0, 0, 0});
}

void Ball::ResetBall() {
  if (circleCollider) circleCollider->SetEnabled(false);
  ShowDots(false);
  ballFingerDiff = glm::vec3(0);
  if (engine::Rigidbody2D* body = ballRB) body->SetVelocity({0, 0});
  gameObject()->SetActive(false);
}

}  // namespace game
