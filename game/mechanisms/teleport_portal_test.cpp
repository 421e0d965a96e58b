/*
 * Throws balls at a linked pair of portals and follows each transfer through the ball's kinematic
 * flag, which is set when it is taken in and cleared when it is released. The cases cover what
 * must survive the trip, the exit's guard time, the spacing of queued balls, duplicate entries,
 * and the two ways an entry leads to no transfer: a wrong tag or no partner. Sound counts show
 * which entries a portal reacted to.
 */
#include "game/mechanisms/teleport_portal.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/circle_collider2d.h"
#include "game/mechanisms/testing/prop_scene.h"

namespace game {
namespace {

constexpr glm::vec2 kEntry{0, 0};
constexpr glm::vec2 kExit{6, 4};

struct PortalScene : testing::PropScene {
  TeleportPortal* a = nullptr;
  TeleportPortal* b = nullptr;

  explicit PortalScene(float turnA = 0, float turnB = 0) {
    a = MakePortal("Portal A", kEntry, turnA);
    b = MakePortal("Portal B", kExit, turnB);
    // Linked both ways, so either portal can serve as entry or exit.
    a->other = b;
    b->other = a;
  }

  TeleportPortal* MakePortal(const std::string& name, glm::vec2 at, float turn) {
    engine::GameObject* portal = Box(name, at, {0.6f, 1.0f}, true);
    portal->transform()->SetLocalEulerAngles({0, 0, turn});
    auto* self = portal->AddComponent<TeleportPortal>();
    // The mouth sits a little off the centre, so that the mapping shows.
    engine::GameObject* mouth = world.CreateObject("Mouth", portal->transform());
    // Set in world space after the turn, so the mouth stays 0.1 above the centre whatever the
    // portal's angle.
    mouth->transform()->SetPosition({at.x, at.y + 0.1f, 0});
    self->pos = mouth;
    return self;
  }

  // Steps until `ball` has been taken in and let go again; the frame of the release, or -1.
  int UntilReleased(engine::Rigidbody2D* ball, int maxSteps = 150) {
    // A ball still on its way is not kinematic either, so a release counts only after a hold has
    // been seen.
    bool held = false;
    for (int i = 0; i < maxSteps; ++i) {
      Steps(1);
      if (ball->isKinematic()) held = true;
      else if (held) return static_cast<int>(world.time().frameCount);
    }
    return -1;
  }
};

TEST(TeleportPortalTest, ABallLeavesTheExitWithItsVelocityAndSpinWhateverThePortalsTurns) {
  struct Case {
    float turnA, turnB;
  };
  // The portals' angles take no part in the mapping, so each pair expects the same velocity and
  // spin.
  for (const Case& c : {Case{0, 0}, Case{90, -45}, Case{180, 30}, Case{-30, 135}}) {
    PortalScene scene(c.turnA, c.turnB);
    const glm::vec2 velocity{7.5f, 0.25f};
    const float spin = -213.5f;
    engine::Rigidbody2D* ball = scene.ThrowBall({-2, 0}, velocity, spin);
    ASSERT_GT(scene.UntilReleased(ball), 0) << c.turnA << "/" << c.turnB;
    // Compared exactly, because the package hands the stored velocity back without recomputing it.
    EXPECT_EQ(ball->velocity(), velocity) << c.turnA << "/" << c.turnB;
    EXPECT_FLOAT_EQ(ball->angularVelocity(), spin);
    const glm::vec3 mouthB = scene.b->MouthPosition();
    const glm::vec3 at = ball->transform()->position();
    EXPECT_FLOAT_EQ(at.y, mouthB.y) << "released at the exit's height";
    // Taken in at the entry's left side, it comes out as far left of the exit's mouth.
    EXPECT_LT(at.x - mouthB.x, 0);
    EXPECT_GT(at.x - mouthB.x, -1.2f);
    EXPECT_EQ(scene.Heard("Teleport"), 1) << "the exit stays silent while the ball lands inside it";
  }
}

TEST(TeleportPortalTest, AScaledBallComesOutAtItsOwnScale) {
  PortalScene scene;
  engine::Rigidbody2D* ball = scene.ThrowBall({-2, 0}, {6, 0});
  // Set before the first step, so it is the scale recorded at the entry.
  ball->transform()->SetLocalScale({1.4f, 1.4f, 1});
  ASSERT_GT(scene.UntilReleased(ball), 0);
  EXPECT_EQ(ball->transform()->localScale(), glm::vec3(1.4f, 1.4f, 1));
}

TEST(TeleportPortalTest, TheExitIgnoresEverythingForASecondAfterATransfer) {
  PortalScene scene;
  // Slow enough to sit inside the exit's trigger for a while after its release.
  engine::Rigidbody2D* first = scene.ThrowBall({-0.9f, 0}, {2, 0});
  scene.Steps(1);
  int taken = 0;
  // The limit of 60 steps turns a missed ball into a failed assertion instead of an endless loop.
  while (!first->isKinematic() && taken < 60) {
    scene.Steps(1);
    ++taken;
  }
  ASSERT_TRUE(first->isKinematic());
  // The entry raises the partner's guard before it freezes the ball, so a held ball implies a
  // closed exit.
  ASSERT_TRUE(scene.b->Used);
  // Thrown straight into the exit meanwhile: no sound, no transfer back.
  engine::Rigidbody2D* second = scene.ThrowBall(kExit + glm::vec2{-1.5f, -0.6f}, {5, 0}, 0, false, "Second");
  scene.Seconds(0.9f);
  EXPECT_TRUE(scene.b->Used);
  EXPECT_FALSE(first->isKinematic()) << "released, and not taken in again by the exit";
  EXPECT_FALSE(second->isKinematic());
  // From x 4.5 at speed 5, 0.9 s carries it to about 9, well past 7.
  EXPECT_GT(second->transform()->position().x, kExit.x + 1) << "it flew straight through";
  EXPECT_EQ(scene.Heard("Teleport"), 1);
  // Brings the total to 1.1 s, just over the guard's second.
  scene.Seconds(0.2f);
  EXPECT_FALSE(scene.b->Used) << "a second after the transfer the exit works again";
  engine::Rigidbody2D* third = scene.ThrowBall(kExit + glm::vec2{-1.5f, 0}, {5, 0}, 0, false, "Third");
  ASSERT_GT(scene.UntilReleased(third), 0);
  EXPECT_NEAR(third->transform()->position().y, scene.a->MouthPosition().y, 1e-5f) << "sent back to the entry";
}

TEST(TeleportPortalTest, BallsSentTogetherAreHeldAtTheExitAndReleasedInOrderAFifthOfASecondApart) {
  PortalScene scene;
  // The balls start 0.2 apart in x at speed 5, so they reach the entry about 0.04 s apart, much
  // closer than the release gap.
  engine::Rigidbody2D* first = scene.ThrowBall({-1.0f, 0.2f}, {5, 0}, 0, false, "First");
  engine::Rigidbody2D* second = scene.ThrowBall({-1.2f, -0.2f}, {5, 0}, 0, false, "Second");
  std::vector<int> taken(2, -1), released(2, -1);
  engine::Rigidbody2D* balls[] = {first, second};
  for (int step = 0; step < 120; ++step) {
    scene.Steps(1);
    const int frame = static_cast<int>(scene.world.time().frameCount);
    for (int i = 0; i < 2; ++i) {
      if (balls[i]->isKinematic() && taken[i] < 0) taken[i] = frame;
      // Requires an earlier intake, and keeps only the first frame of each event.
      if (!balls[i]->isKinematic() && taken[i] >= 0 && released[i] < 0) released[i] = frame;
    }
    // Both are already at the exit's height while they wait, since the move happens at intake and
    // not at release.
    if (first->isKinematic() && second->isKinematic()) {
      EXPECT_FLOAT_EQ(first->transform()->position().y, scene.b->MouthPosition().y);
      EXPECT_FLOAT_EQ(second->transform()->position().y, scene.b->MouthPosition().y);
    }
  }
  ASSERT_GE(taken[0], 0);
  ASSERT_GE(taken[1], 0);
  EXPECT_LE(taken[1] - taken[0], 2) << "both are taken in at once";
  ASSERT_GE(released[0], 0);
  ASSERT_GE(released[1], 0);
  EXPECT_GE(released[1] - released[0], 10) << "at least 0.2 s after the first";
  EXPECT_EQ(first->velocity(), glm::vec2(5, 0));
  EXPECT_EQ(second->velocity(), glm::vec2(5, 0));
}

TEST(TeleportPortalTest, TwoEntriesOfOneBallInOneFrameTakeItInOnce) {
  PortalScene scene;
  engine::Rigidbody2D* ball = scene.ThrowBall({-3, -3}, {0, 0});
  auto* collider = ball->GetComponent<engine::CircleCollider2D>();
  // The callback is called directly, as the ball rests away from both portals and would not enter
  // by itself.
  scene.a->OnTriggerEnter2D(*collider);
  scene.a->OnTriggerEnter2D(*collider);
  EXPECT_EQ(scene.a->currentObjs.size(), 1u);
  scene.Steps(2);
  // By now the ball is either still queued or being released, so the two states together must add
  // up to one.
  EXPECT_EQ(scene.b->queue.size() + (scene.b->isUsing ? 1u : 0u), 1u);
  int releases = 0;
  bool held = ball->isKinematic();
  for (int step = 0; step < 75; ++step) {
    scene.Steps(1);
    // Counts changes from held to free, so a second package for the same ball would show only if
    // it were held again.
    if (held && !ball->isKinematic()) ++releases;
    held = ball->isKinematic();
  }
  EXPECT_EQ(releases, 1);
  EXPECT_TRUE(scene.a->currentObjs.empty());
}

TEST(TeleportPortalTest, WhatIsNotABallOnlyMakesTheSound) {
  PortalScene scene;
  engine::Rigidbody2D* box = scene.ThrowBall({-2, 0}, {6, 0}, 45);
  // Retagged before the first step, so the entry check already sees "Box" and goes no further than
  // the sound.
  box->gameObject()->SetTag("Box");
  scene.Seconds(0.8f);
  EXPECT_EQ(scene.Heard("Teleport"), 1);
  EXPECT_FALSE(box->isKinematic());
  // From -2 at speed 6, 0.8 s of free flight ends near 2.8; a hold on the way would leave it
  // short.
  EXPECT_GT(box->transform()->position().x, 2) << "it flew on through the portal";
  // The guard is raised only once a ball is really being taken in.
  EXPECT_FALSE(scene.b->Used);
  EXPECT_TRUE(scene.a->currentObjs.empty());
}

TEST(TeleportPortalTest, APortalWithoutAPartnerLetsTheBallThrough) {
  PortalScene scene;
  // The ball is listed first and the missing partner noticed afterwards, so this also covers
  // removing it from the list again.
  scene.a->other = nullptr;
  engine::Rigidbody2D* ball = scene.ThrowBall({-2, 0}, {6, 0});
  scene.Seconds(0.8f);
  EXPECT_FALSE(ball->isKinematic());
  // The transfer is given up before the body is touched, so not even a brief stop shows in the
  // velocity.
  EXPECT_EQ(ball->velocity(), glm::vec2(6, 0));
  EXPECT_GT(ball->transform()->position().x, 2);
  EXPECT_TRUE(scene.a->currentObjs.empty());
}

}  // namespace
}  // namespace game
