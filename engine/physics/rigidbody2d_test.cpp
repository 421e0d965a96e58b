/*
 * Builds small scenes, drives a body through its setters, steps the world in slices of 0.02 s and
 * compares the result with values worked out by hand. A test makes its own scene, so no body or
 * velocity carries over to the next. Calls made before the first step act on values the component
 * keeps itself; after stepping, the same getters report what the simulation did. Tolerances are
 * tight for pure integration and looser where contacts or friction take part.
 */
#include "engine/physics/rigidbody2d.h"

#include <gtest/gtest.h>

#include "engine/physics/test_scene.h"

namespace engine {
namespace {

using testing::ContactLog;
using testing::TestScene;

// Must equal the frame time that TestScene::Steps passes to the world, since the expected
// velocities are computed from it.
constexpr float kDt = 0.02f;

// A body floating free: no gravity, no drag.
Rigidbody2D* FreeBody(TestScene& scene, glm::vec2 at = {0, 0}) {
  auto* body = scene.Ball("Free", at)->GetComponent<Rigidbody2D>();
  // Gravity scale starts at 1 and angular drag at 0.05, so both must be cleared; linear drag is
  // already 0.
  body->SetGravityScale(0);
  body->SetAngularDrag(0);
  return body;
}

TEST(Rigidbody2D, AngularVelocityIsInDegreesPerSecond) {
  TestScene scene;
  Rigidbody2D* body = FreeBody(scene);
  body->SetAngularVelocity(90);
  EXPECT_FLOAT_EQ(body->angularVelocity(), 90) << "kept before the body is made";
  // 50 steps of 0.02 s make one second, so 90 degrees per second turns the body by 90 degrees.
  scene.Steps(50);
  EXPECT_NEAR(body->angularVelocity(), 90, 1e-3);
  EXPECT_NEAR(body->transform()->eulerAngles().z, 90, 0.01) << "a quarter turn in one second";
}

TEST(Rigidbody2D, ForceActsOverOneStepAndImpulseAtOnce) {
  TestScene scene;
  Rigidbody2D* body = FreeBody(scene);
  body->SetMass(2);
  body->AddForce({10, 0});
  scene.Steps(1);
  // Force over mass times step: 10 / 2 × 0.02 = 0.1. The three further steps would raise it to 0.4
  // if the force stayed on.
  EXPECT_NEAR(body->velocity().x, 10 / 2.f * kDt, 1e-6);
  scene.Steps(3);
  EXPECT_NEAR(body->velocity().x, 0.1f, 1e-6) << "the force is gone after its step";
  body->AddForce({2, 0}, ForceMode2D::Impulse);
  // No step lies between the impulse and this check: 0.1 + 2 / 2 = 1.1 must be readable
  // immediately.
  EXPECT_NEAR(body->velocity().x, 1.1f, 1e-6);
  EXPECT_FLOAT_EQ(body->mass(), 2);
}

TEST(Rigidbody2D, MassIsTheAuthoredOneWhateverTheShape) {
  TestScene scene;
  Rigidbody2D* small = FreeBody(scene, {-2, 0});
  Rigidbody2D* large = FreeBody(scene, {2, 0});
  // Four times the default radius of 0.25, so sixteen times the area. Were mass taken from the
  // shape, equal impulses would give different speeds; with mass 3 both reach 3 / 3 = 1.
  large->gameObject()->GetComponent<CircleCollider2D>()->SetRadius(1);
  small->SetMass(3);
  large->SetMass(3);
  small->AddForce({3, 0}, ForceMode2D::Impulse);
  large->AddForce({3, 0}, ForceMode2D::Impulse);
  scene.Steps(1);
  EXPECT_NEAR(small->velocity().x, 1, 1e-5);
  EXPECT_NEAR(large->velocity().x, 1, 1e-5);
}

TEST(Rigidbody2D, GravityScaleAndDrag) {
  struct Case {
    float gravityScale, drag;
  };
  for (Case c : {Case{1, 0}, Case{2, 0}, Case{0, 0}, Case{1, 3}}) {
    TestScene scene;
    auto* body = scene.Ball("Ball", {0, 0})->GetComponent<Rigidbody2D>();
    body->SetGravityScale(c.gravityScale);
    body->SetDrag(c.drag);
    scene.Steps(10);
    // Each step: v += g·s·dt, then v /= 1 + dt·drag.
    float v = 0;
    // Gravity is added before the drag divides. With scale 1 and drag 3 the first step gives
    // -0.1962 / 1.06, about -0.185; swapping the two would leave -0.1962.
    for (int i = 0; i < 10; ++i) v = (v - 9.81f * c.gravityScale * kDt) / (1 + kDt * c.drag);
    EXPECT_NEAR(body->velocity().y, v, 1e-4) << "scale " << c.gravityScale << " drag " << c.drag;
  }
}

TEST(Rigidbody2D, KinematicPlatformCarriesWhatRestsOnIt) {
  TestScene scene;
  GameObject* platform = scene.Box("Platform", {0, 0}, {4, 0.5f}, false, true, RigidbodyType2D::Kinematic);
  // The platform's top is at 0.25 and the rider's half height is 0.25, so at y = 0.5 it starts
  // just touching.
  GameObject* rider = scene.Box("Rider", {0, 0.5f}, {0.5f, 0.5f}, false, true);
  auto* body = platform->GetComponent<Rigidbody2D>();
  scene.Steps(20);  // the rider settles
  const float riderStart = rider->transform()->position().x;
  for (int i = 1; i <= 50; ++i) {
    body->MovePosition({i * 0.02f, 0});  // 1 unit per second
    // Called after MovePosition on purpose: it must replace the velocity to be restored, not the
    // one that carries out the move.
    body->SetVelocity({0, 0});           // as the game does; the move still happens
    scene.Steps(1);
  }
  EXPECT_NEAR(platform->transform()->position().x, 1, 1e-4);
  // Friction brings the rider up to the platform's speed within a quarter of a second.
  EXPECT_NEAR(rider->GetComponent<Rigidbody2D>()->velocity().x, 1, 0.01) << "carried along";
  // Less than the platform's full unit, because the rider slips while friction is still speeding
  // it up.
  EXPECT_GT(rider->transform()->position().x - riderStart, 0.8f);
  EXPECT_EQ(body->velocity(), glm::vec2(0, 0)) << "the code's velocity is back after the move";
}

TEST(Rigidbody2D, MovingTheTransformTeleportsTheBody) {
  TestScene scene;
  GameObject* ball = scene.Ball("Ball", {0, 0});
  scene.Steps(5);
  ball->transform()->SetPosition({3, 4, 7});
  ball->transform()->SetEulerAngles({0, 0, 30});
  scene.Steps(1);
  auto* body = ball->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(body->position().x, 3, 1e-5);
  // The teleport keeps the fall speed gained in the first five steps, and the step after it moves
  // the body by its new velocity times kDt.
  EXPECT_NEAR(body->position().y, 4 + body->velocity().y * kDt, 1e-4);
  EXPECT_NEAR(body->rotation(), 30, 1e-3);
  EXPECT_FLOAT_EQ(ball->transform()->position().z, 7) << "depth is kept";
}

TEST(Rigidbody2D, SleepingBodyStaysUntilWoken) {
  TestScene scene;
  auto* body = scene.Ball("Ball", {0, 0})->GetComponent<Rigidbody2D>();
  scene.Steps(1);
  // Box2D clears the velocity of a body put to sleep, so after WakeUp it falls from rest.
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  const float y = body->position().y;
  scene.Steps(10);
  EXPECT_FLOAT_EQ(body->position().y, y);
  body->WakeUp();
  scene.Steps(10);
  EXPECT_LT(body->position().y, y);
}

TEST(Rigidbody2D, BodyTypeSwitchesAtRunTime) {
  TestScene scene;
  auto* body = scene.Ball("Ball", {0, 0})->GetComponent<Rigidbody2D>();
  scene.Steps(10);
  body->SetIsKinematic(true);
  // Replaces the fall speed gained while dynamic. Without this the body would keep sinking, as a
  // kinematic body moves by its velocity.
  body->SetVelocity({1, 0});
  const float y = body->position().y;
  scene.Steps(10);
  EXPECT_FLOAT_EQ(body->position().y, y) << "kinematic: gravity does not act";
  // 10 steps × 0.02 s × 1 unit per second = 0.2. The same value is expected after the static steps
  // below, which must not move the body.
  EXPECT_NEAR(body->position().x, 0.2f, 1e-5);
  body->SetBodyType(RigidbodyType2D::Static);
  EXPECT_EQ(body->velocity(), glm::vec2(0, 0));
  scene.Steps(5);
  EXPECT_NEAR(body->position().x, 0.2f, 1e-5);
  body->SetIsKinematic(false);
  scene.Steps(5);
  EXPECT_LT(body->position().y, y);
}

TEST(Rigidbody2D, VelocitySurvivesDeactivation) {
  TestScene scene;
  Rigidbody2D* body = FreeBody(scene);
  body->SetVelocity({2, 1});
  scene.Steps(2);
  body->gameObject()->SetActive(false);
  // Read while the object is inactive, so the value comes from the component's own copy, which is
  // handed back on activation.
  EXPECT_EQ(body->velocity(), glm::vec2(2, 1));
  body->gameObject()->SetActive(true);
  scene.Steps(1);
  EXPECT_NEAR(body->velocity().x, 2, 1e-6);
  EXPECT_NEAR(body->velocity().y, 1, 1e-6);
}

TEST(Rigidbody2D, ChildCollidersMoveWithTheBodyAndTellItsObject) {
  TestScene scene;
  ContactLog* ground = TestScene::Listen(scene.Box("Ground", {0, -1}, {10, 1}));
  GameObject* cart = scene.Place("Cart", {0, 2});
  auto* body = cart->AddComponent<Rigidbody2D>();
  ContactLog* cartLog = TestScene::Listen(cart);
  // Placed by world position although it has a parent. It gets a collider but no Rigidbody2D, so
  // its shape must join the cart's body.
  GameObject* wheel = scene.Place("Wheel", {1, 1.5f}, cart->transform());
  wheel->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  ContactLog* wheelLog = TestScene::Listen(wheel);
  scene.Steps(100);
  EXPECT_EQ(wheel->GetComponent<CircleCollider2D>()->attachedRigidbody(), body);
  // The ground's top is at -0.5 and the wheel's radius is 0.25, so its centre rests at -0.25.
  EXPECT_NEAR(wheel->transform()->position().y, -0.25f, 0.02f) << "the wheel rests on the ground";
  EXPECT_EQ(cartLog->Count("CollisionEnter", "Ground"), 1) << "the body's object hears its child collider";
  EXPECT_EQ(wheelLog->Count("CollisionEnter", "Ground"), 1);
  // The ground is told of the object that holds the collider, the wheel, not of the cart that
  // holds the body.
  EXPECT_EQ(ground->Count("CollisionEnter", "Wheel"), 1);
}

TEST(Rigidbody2D, RemovingTheBodyLeavesItsCollidersStatic) {
  TestScene scene;
  GameObject* ball = scene.Ball("Ball", {0, 0});
  scene.Steps(5);
  auto* collider = ball->GetComponent<CircleCollider2D>();
  Destroy(ball->GetComponent<Rigidbody2D>());
  // Steps run before the checks so that the removal has taken effect.
  scene.Steps(2);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  EXPECT_TRUE(collider->IsSimulatedShape());
  // Two balls of radius 0.25 rest with their centres 0.5 apart. The second falls at the same x, so
  // it lands squarely on top.
  const float top = ball->transform()->position().y + 0.5f;
  GameObject* falling = scene.Ball("Falling", {0, 2});
  scene.Steps(60);
  EXPECT_NEAR(falling->transform()->position().y, top, 0.02f) << "landed on the now static ball";
}

}  // namespace
}  // namespace engine
