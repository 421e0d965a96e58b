/*
 * Plays out small scenes and reads the outcome from overlap queries, contact lists, logged
 * callbacks and captured warnings. The tests go from shapes and poses Box2D cannot take, through
 * placement by scale, offset and rotation, to contacts, materials and the trigger switch. Some
 * query right after a change with no step between, so they also rely on the query itself bringing
 * the shapes up to date.
 */
#include "engine/physics/collider2d.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/physics/test_scene.h"

namespace engine {
namespace {

using testing::ContactLog;
using testing::TestScene;

// Collects warnings while alive.
class Warnings {
 public:
  // The sink keeps a pointer to this object, so a Warnings must stay where it was made. Info lines
  // are dropped, which lets the tests count exact numbers of warnings.
  Warnings() {
    previous_ = SetLogSink([this](LogLevel level, std::string_view text) {
      if (level != LogLevel::Info) lines.emplace_back(text);
    });
  }
  // Puts the earlier sink back before `lines` is destroyed; a later log call would otherwise write
  // into a dead vector.
  ~Warnings() { SetLogSink(previous_); }
  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

struct BadShape {
  const char* name;
  std::function<Collider2D*(GameObject*)> make;
  const char* reason;  // part of the message
};

// A bad shape is reported once, naming the object and the collider, and is left out.
TEST(Collider2D, BadShapesAreReportedOnceAndLeftOut) {
  const std::vector<BadShape> cases = {
      {"two points", [](GameObject* go) {
         auto* c = go->AddComponent<PolygonCollider2D>();
         c->SetPoints({{0, 0}, {1, 0}});
         return c;
       }, "fewer than three"},
      {"self-crossing", [](GameObject* go) {
         auto* c = go->AddComponent<PolygonCollider2D>();
         // The edges (0,0)-(1,1) and (1,0)-(0,1) meet at (0.5, 0.5).
         c->SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
         return c;
       }, "crosses"},
      {"zero area", [](GameObject* go) {
         auto* c = go->AddComponent<PolygonCollider2D>();
         // Three points are enough in number, but they lie on one line and enclose nothing.
         c->SetPoints({{0, 0}, {1, 0}, {2, 0}});
         return c;
       }, "area"},
      {"zero box", [](GameObject* go) {
         auto* c = go->AddComponent<BoxCollider2D>();
         c->SetSize({0, 1});
         return c;
       }, "must be positive"},
      {"negative box", [](GameObject* go) {
         auto* c = go->AddComponent<BoxCollider2D>();
         c->SetSize({1, -2});
         return c;
       }, "must be positive"},
      {"zero circle", [](GameObject* go) {
         auto* c = go->AddComponent<CircleCollider2D>();
         c->SetRadius(0);
         return c;
       }, "must be positive"},
      {"point beyond Box2D's reach", [](GameObject* go) {
         auto* c = go->AddComponent<PolygonCollider2D>();
         // 1e38 is still a finite float, so a finiteness check alone would let it through; it lies
         // far past kFarthest (1e6).
         c->SetPoints({{0, 0}, {1e38f, 0}, {0, 1}});
         return c;
       }, "beyond"},
      {"huge circle", [](GameObject* go) {
         auto* c = go->AddComponent<CircleCollider2D>();
         // BuildShapes accepts this radius as finite and positive, so the complaint has to come
         // from a later check.
         c->SetRadius(1e38f);
         return c;
       }, "beyond"},
      {"flattened by scale", [](GameObject* go) {
         // The default 1 by 1 size is valid in itself; the zero y scale is what flattens it, hence
         // a different reason from the zero box.
         go->transform()->SetLocalScale({1, 0, 1});
         return go->AddComponent<BoxCollider2D>();
       }, "too small"},
  };
  for (const BadShape& bad : cases) {
    SCOPED_TRACE(bad.name);
    // Declared before the scene, so it is destroyed after it and still catches what the scene logs
    // while going down.
    Warnings warnings;
    TestScene scene;
    // The parent is there to show that the warning gives the whole path and not just the object's
    // own name.
    GameObject* holder = scene.Place("Shelf", {0, 0}, scene.Place("Room", {0, 0})->transform());
    Collider2D* collider = bad.make(holder);
    scene.Steps(3);
    // Switching off and on registers the collider a second time, which must not repeat the
    // warning.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    scene.Steps(3);
    // An ASSERT, because the checks below index `lines[0]`.
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("'Room/Shelf'"), std::string::npos) << warnings.lines[0];
    EXPECT_NE(warnings.lines[0].find(collider->TypeName()), std::string::npos) << warnings.lines[0];
    EXPECT_NE(warnings.lines[0].find(bad.reason), std::string::npos) << warnings.lines[0];
    EXPECT_FALSE(collider->IsSimulatedShape());
    EXPECT_EQ(scene.physics.OverlapPoint({0, 0}), nullptr);
  }
}

// Box2D aborts on a body pose or mass it cannot hold; the bridge brings them within reach.
TEST(Collider2D, BodiesOutOfBox2DsReachAreBroughtWithinIt) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
    // By the rules of PoseOf, 1e30 is clamped to 1e6 and a NaN coordinate or angle is read as 0.
    float mass;
  } cases[] = {{"far away", {1e30f, -1e30f, 0}, {0, 0, 0}, 1},
               {"not a number", {nan, 0, 0}, {0, 0, nan}, 1},
               {"massless", {0, 0, 0}, {0, 0, 0}, 0},
               {"negative mass", {0, 0, 0}, {0, 0, 0}, -5},
               {"mass not a number", {0, 0, 0}, {0, 0, 0}, nan}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Warnings warnings;
    TestScene scene;
    GameObject* go = scene.Place("Crate", {0, 0});
    // The object stays inactive during the setup, so activation meets the bad pose and mass
    // together with the finished shape.
    go->SetActive(false);
    go->transform()->SetPosition(c.position);
    go->transform()->SetEulerAngles(c.euler);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetMass(c.mass);
    go->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    go->SetActive(true);
    scene.Steps(3);
    // This also fails for a NaN mass, since NaN compares false with everything.
    EXPECT_GT(body->mass(), 0);
    EXPECT_FALSE(warnings.lines.empty());
  }
}

TEST(Collider2D, AFixedShapeJoinsThePhysics) {
  Warnings warnings;
  TestScene scene;
  // The zero size is reported in the first step. The collider has to stay known to the physics
  // despite having no shape, or the SetSize below would reach nobody.
  auto* box = scene.Box("Shelf", {0, 0}, {0, 0})->GetComponent<BoxCollider2D>();
  scene.Steps(1);
  ASSERT_EQ(warnings.lines.size(), 1u);
  box->SetSize({2, 1});
  scene.Steps(1);
  // Size (2, 1) reaches 1 sideways and 0.5 up, so (0.9, 0.4) is just inside.
  EXPECT_EQ(scene.physics.OverlapPoint({0.9f, 0.4f}), box);
  EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST(Collider2D, TransformScaleAppliesToTheShape) {
  TestScene scene;
  GameObject* box = scene.Box("Box", {0, 0}, {1, 1});
  box->transform()->SetLocalScale({4, 2, 1});
  GameObject* ring = scene.Place("Ring", {10, 0});
  ring->transform()->SetLocalScale({3, 1, 1});
  ring->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  auto* collider = box->GetComponent<BoxCollider2D>();
  // Size 1 by 1 under scale (4, 2) has half extents 2 and 1: (1.9, 0.9) is inside, while (2.1, 0)
  // and (0, 1.1) are just outside.
  EXPECT_EQ(scene.physics.OverlapPoint({1.9f, 0.9f}), collider);
  EXPECT_EQ(scene.physics.OverlapPoint({2.1f, 0}), nullptr);
  EXPECT_EQ(scene.physics.OverlapPoint({0, 1.1f}), nullptr);
  // Radius 0.5 times the x factor 3 is 1.5, which covers 1.4; the y factor 1 would leave it at
  // 0.5.
  EXPECT_NE(scene.physics.OverlapPoint({10, 1.4f}), nullptr) << "the radius takes the larger factor";
  // Scaling later reshapes it before the next step.
  box->transform()->SetLocalScale({1, 1, 1});
  scene.Steps(1);
  EXPECT_EQ(scene.physics.OverlapPoint({1.9f, 0.9f}), nullptr);
  EXPECT_EQ(scene.physics.OverlapPoint({0.4f, 0.4f}), collider);
}

TEST(Collider2D, OffsetAndRotationPlaceTheShape) {
  TestScene scene;
  GameObject* go = scene.Box("Box", {1, 0}, {2, 0.2f});
  go->GetComponent<BoxCollider2D>()->SetOffset({1, 0});
  go->transform()->SetEulerAngles({0, 0, 90});
  // Turned by 90 degrees, the offset points up and the box covers y from 0 to 2 in a thin strip
  // around x = 1. Unturned it would cover x from 1 to 3, which is why (2.5, 0) must now be empty.
  EXPECT_NE(scene.physics.OverlapPoint({1, 1.9f}), nullptr);
  EXPECT_EQ(scene.physics.OverlapPoint({2.5f, 0}), nullptr);
}

TEST(Collider2D, TouchingCollidersComeInCreationOrderUpToTheMaximum) {
  TestScene scene;
  auto* floor = scene.Box("Floor", {0, -0.5f}, {20, 1})->GetComponent<Collider2D>();
  std::vector<Collider2D*> balls;
  // The balls are created out of their left-to-right order (x = 1, -2, 0, -1), so a list sorted by
  // position would not pass for one sorted by creation.
  for (int i : {3, 0, 2, 1}) balls.push_back(scene.Ball("Ball" + std::to_string(i), {i * 1.f - 2, 0.25f})->GetComponent<Collider2D>());
  scene.Steps(5);
  std::array<Collider2D*, 3> some{};
  // Four balls touch the floor but the span holds three, so the oldest three are written and the
  // last is left out.
  ASSERT_EQ(floor->GetContacts(some), 3);
  EXPECT_EQ(std::vector<Collider2D*>(some.begin(), some.end()), std::vector<Collider2D*>(balls.begin(), balls.begin() + 3));
  EXPECT_EQ(floor->GetContacts(), balls);
  EXPECT_TRUE(floor->IsTouching(*balls[2]));
  EXPECT_TRUE(balls[2]->IsTouchingLayers(1 << 0));
  EXPECT_FALSE(balls[2]->IsTouchingLayers(1 << 4));
  EXPECT_TRUE(balls[0]->attachedRigidbody()->IsTouching(*floor));
}

TEST(Collider2D, CollisionCarriesPointsNormalAndImpactVelocity) {
  TestScene scene;
  ContactLog* floor = TestScene::Listen(scene.Box("Floor", {0, -0.5f}, {20, 1}));
  GameObject* ball = scene.Ball("Ball", {0, 3});
  ball->GetComponent<Rigidbody2D>()->SetVelocity({2, -6});
  ContactLog* ballLog = TestScene::Listen(ball);
  scene.Steps(50);
  ASSERT_GE(ballLog->Count("CollisionEnter"), 1);
  const testing::Heard& hit = ballLog->heard.front();
  ASSERT_EQ(hit.kind, "CollisionEnter");
  // The floor as seen from the ball comes up at it: +y; and the reverse for the floor.
  EXPECT_GT(hit.relativeVelocity.y, 6) << "the floor's velocity relative to the falling ball";
  EXPECT_NEAR(hit.relativeVelocity.x, -2, 0.01);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4);
  EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.05);
  const testing::Heard& seen = floor->heard.front();
  // Both sides hear of the same impact, with velocity and normal reversed for the floor.
  EXPECT_NEAR(seen.relativeVelocity.y, -hit.relativeVelocity.y, 1e-5);
  ASSERT_FALSE(seen.contacts.empty());
  EXPECT_NEAR(seen.contacts[0].normal.y, -1, 1e-4);
}

TEST(Collider2D, MaterialSetsBounceAndFriction) {
  TestScene scene;
  // Bounciness mixes as the larger of the two, friction as the geometric mean.
  scene.Box("Floor", {0, -0.5f}, {40, 1})->GetComponent<Collider2D>()->SetSharedMaterial({0.4f, 0});
  GameObject* bouncy = scene.Ball("Bouncy", {-5, 2});
  bouncy->GetComponent<Collider2D>()->SetSharedMaterial({0, 1});
  GameObject* dull = scene.Ball("Dull", {5, 2});
  dull->GetComponent<Collider2D>()->SetSharedMaterial({0, 0});
  scene.Steps(100);
  float highest = -1;
  // The peak is taken over 60 steps, because a single reading could catch the ball near the floor.
  for (int i = 0; i < 60; ++i) {
    scene.Steps(1);
    highest = std::max(highest, bouncy->transform()->position().y);
  }
  EXPECT_GT(highest, 1.5f) << "bounciness 1 keeps bouncing";
  EXPECT_NEAR(dull->transform()->position().y, 0.25f, 0.02f) << "bounciness 0 stays down";
}

TEST(Collider2D, TriggerSwitchEndsTheSolidContact) {
  TestScene scene;
  ContactLog* floor = TestScene::Listen(scene.Box("Floor", {0, -0.5f}, {20, 1}));
  GameObject* ball = scene.Ball("Ball", {0, 0.25f});
  scene.Steps(5);
  ball->GetComponent<Collider2D>()->SetIsTrigger(true);
  // "CollisionEnter" has 14 letters, so this compares the first message heard.
  EXPECT_EQ(floor->Kinds().substr(0, 14), "CollisionEnter");
  // No step has run since the switch: the exit must arrive from within SetIsTrigger.
  EXPECT_EQ(floor->heard.back().kind, "CollisionExit");
  scene.Steps(2);
  EXPECT_EQ(floor->Count("TriggerEnter"), 1) << "it now overlaps as a trigger";
  EXPECT_EQ(floor->Count("CollisionEnter"), 1);
}

}  // namespace
}  // namespace engine
