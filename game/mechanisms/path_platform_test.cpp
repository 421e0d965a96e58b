/*
 * Steps a physics scene and checks where path platforms are after known times. MakePlatform builds
 * a kinematic plank and its way points for either kind of platform. The MoveablePlatform tests
 * cover lap time, waiting for normal time, carrying, facing and clean-up; the TouchMove tests
 * cover starting on a ball and stopping at the turn. Expected positions follow from one rule: lap
 * time is the open path's length over the speed, though the closing segment is travelled too.
 */
#include "game/mechanisms/path_platform.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/mechanisms/moveable_platform.h"
#include "game/mechanisms/testing/prop_scene.h"
#include "game/mechanisms/touch_move.h"

namespace game {
namespace {

struct PlatformScene : testing::PropScene {
  // A kinematic plank at `at` with its way-point holder beside it, one child per point.
  template <class Kind>
  Kind* MakePlatform(glm::vec2 at, const std::vector<glm::vec2>& points, float speed = 3) {
    engine::GameObject* plank = Box("Platform", at, {2, 0.4f}, false, true, engine::RigidbodyType2D::Kinematic);
    engine::GameObject* holder = Place("Path", {0, 0});
    for (size_t i = 0; i < points.size(); ++i) Place("Point " + std::to_string(i + 1), points[i], holder->transform());
    auto* platform = plank->AddComponent<Kind>();
    // These are set before the first step, when Start builds the path from the holder and the
    // speed.
    platform->wayPointHolder = holder;
    platform->speed = speed;
    platform->pathType = engine::PathType::Linear;
    return platform;
  }
  static glm::vec2 At(const PathPlatform* p) { return glm::vec2(p->transform()->position()); }
};

TEST(MoveablePlatformTest, ALapTakesTheOpenPathsLengthOverTheSpeedAndEndsWhereItBegan) {
  struct Case {
    std::vector<glm::vec2> points;
    float openLength;
  };
  // The second case is 3 + 4 = 7 units open, so 3.5 s at speed 2; its closing segment of 5 units
  // adds no time.
  for (const Case& c : {Case{{{4, 0}}, 4}, Case{{{3, 0}, {3, 4}}, 7}, Case{{{2, 0}, {2, 2}, {0, 2}}, 6}}) {
    PlatformScene scene;
    auto* platform = scene.MakePlatform<MoveablePlatform>({0, 0}, c.points, 2);
    scene.Steps(1);
    ASSERT_EQ(platform->wayPoints.size(), c.points.size() + 1);
    EXPECT_EQ(platform->wayPoints[0], glm::vec3(0));
    EXPECT_FLOAT_EQ(platform->time, c.openLength / 2) << c.points.size() << " points";
    scene.Seconds(platform->time / 2);
    EXPECT_GT(glm::length(PlatformScene::At(platform)), 1) << "under way half a lap in";
    scene.Seconds(platform->time / 2);
    EXPECT_LT(glm::length(PlatformScene::At(platform)), 0.2f) << "back at the start after one lap";
    // Two and a half more laps end far from the start again, which a platform that stopped after
    // one lap would fail.
    scene.Seconds(platform->time * 2.5f);
    EXPECT_GT(glm::length(PlatformScene::At(platform)), 1) << "and it goes round for ever";
  }
}

TEST(MoveablePlatformTest, StandsStillUntilTheGameRunsAtNormalSpeed) {
  PlatformScene scene;
  // The wake-up routine waits for a scale of exactly 1, so at half speed the follower is never
  // sent off.
  engine::Time::SetTimeScale(0.5f);
  auto* platform = scene.MakePlatform<MoveablePlatform>({0, 0}, {{4, 0}});
  scene.Seconds(1);
  EXPECT_FALSE(platform->canMove);
  EXPECT_EQ(PlatformScene::At(platform), glm::vec2(0, 0));
  engine::Time::SetTimeScale(1);
  // The lap is 4 / 3 s for 8 units there and back, about 6 units a second, so half a second is
  // ample to pass x = 1.
  scene.Seconds(0.5f);
  EXPECT_TRUE(platform->canMove);
  EXPECT_GT(PlatformScene::At(platform).x, 1);
}

TEST(MoveablePlatformTest, CarriesItsObjectAtItsStartingOffset) {
  PlatformScene scene;
  engine::GameObject* rider = scene.Place("Cup", {0.5f, 0.6f});
  auto* platform = scene.MakePlatform<MoveablePlatform>({0, 0}, {{4, 0}, {4, 3}});
  platform->carriedObject = rider;
  // The lap is 7 / 3 s for 12 units, so by now the platform has turned the first corner and the
  // offset is tested in both directions.
  scene.Seconds(0.9f);
  const glm::vec2 body = platform->rb->position();
  EXPECT_GT(glm::length(body), 1);
  // The stored offset is follower minus object, (-0.5, -0.6); subtracting it puts the cup at the
  // body plus (0.5, 0.6).
  EXPECT_NEAR(glm::distance(glm::vec2(rider->transform()->position()), body + glm::vec2(0.5f, 0.6f)), 0, 1e-4f);
}

TEST(MoveablePlatformTest, ACrateStandingOnItRidesAlong) {
  PlatformScene scene;
  auto* platform = scene.MakePlatform<MoveablePlatform>({0, 0}, {{3, 0}}, 1);
  // Half the plank's height plus half the crate's is 0.2 + 0.25 = 0.45, so the crate starts
  // resting on the plank.
  engine::GameObject* crate = scene.Box("Crate", {0, 0.45f}, {0.5f, 0.5f}, false, true);
  scene.Seconds(1.0f);
  // It slips a little as the plank sets off, then friction carries it.
  EXPECT_GT(crate->transform()->position().x, 1);
  EXPECT_NEAR(crate->transform()->position().x, PlatformScene::At(platform).x, 0.75f) << "still on the plank";
}

TEST(MoveablePlatformTest, ATurningPlatformFacesLeftGoingLeftAndRightOtherwise) {
  PlatformScene scene;
  auto* platform = scene.MakePlatform<MoveablePlatform>({0, 0}, {{-4, 0}}, 1);
  platform->canRotate = true;
  auto faces = [&](float yaw) {
    const glm::quat expected = engine::QuaternionFromEuler({0, yaw, 0});
    // A quaternion and its negative are the same rotation, hence the absolute value; a result near
    // 1 means the two agree.
    return std::abs(glm::dot(platform->transform()->localRotation(), expected)) > 0.9999f;
  };
  scene.Seconds(1);
  EXPECT_TRUE(faces(0)) << "on its way left";
  scene.Seconds(2);  // a lap is 4 s: the way back is its second half
  EXPECT_TRUE(faces(180)) << "on its way back";
}

TEST(MoveablePlatformTest, DestroyingItTakesItsFollowerAlong) {
  PlatformScene scene;
  auto* platform = scene.MakePlatform<MoveablePlatform>({0, 0}, {{4, 0}});
  scene.Steps(1);
  // A Ref turns false once its object is destroyed, so this copy can still be tested after the
  // platform has gone.
  engine::Ref<engine::GameObject> follower = platform->_target;
  ASSERT_TRUE(follower);
  scene.world.Destroy(platform->gameObject());
  scene.Steps(1);
  EXPECT_FALSE(follower);
}

struct TouchMoveScene : PlatformScene {
  TouchMove* platform = MakePlatform<TouchMove>({0, 0}, {{4, 0}}, 4);

  engine::Rigidbody2D* Drop(const char* tag, float x = 0) {
    engine::Rigidbody2D* body = ThrowBall({x, 1.5f}, {0, -3}, 0, true, tag);
    body->gameObject()->SetTag(tag);
    return body;
  }
};

TEST(TouchMoveTest, IgnoresWhatIsNotABallThenTravelsOnceFromTheFirstBallAndStopsAtTheTurn) {
  TouchMoveScene scene;
  // Landing at -0.6 leaves the right side of the plank free for the ball dropped later at 0.6.
  scene.Drop("Box", -0.6f);
  scene.Seconds(1);
  EXPECT_FALSE(scene.platform->isTouchBall);
  EXPECT_EQ(PlatformScene::At(scene.platform), glm::vec2(0, 0));
  scene.Drop("Ball", 0.6f);
  // The limit of 100 steps makes a missed contact fail the assertion below instead of looping for
  // ever.
  int step = 0;
  while (!scene.platform->isTouchBall && step++ < 100) scene.Steps(1);
  ASSERT_TRUE(scene.platform->isTouchBall);
  scene.Seconds(0.5f);
  EXPECT_TRUE(scene.platform->canMove);
  EXPECT_GT(PlatformScene::At(scene.platform).x, 1);
  scene.Seconds(1.0f);
  EXPECT_FALSE(scene.platform->canMove) << "stopped where the there-and-back path turns";
  const glm::vec2 stoppedAt = PlatformScene::At(scene.platform);
  EXPECT_NEAR(stoppedAt.x, 4, 0.25f);
  EXPECT_TRUE(scene.platform->rb->isKinematic());
  // Dropped over the plank's new place so that it lands on it; any restart would break the exact
  // comparison below.
  scene.Drop("Ball", stoppedAt.x);
  scene.Seconds(2);
  EXPECT_EQ(PlatformScene::At(scene.platform), stoppedAt) << "never restarted";
}

TEST(TouchMoveTest, ASecondBallDuringTheTripDoesNotRestartThePath) {
  TouchMoveScene scene;
  scene.Drop("Ball", 0.6f);
  scene.Seconds(0.6f);
  ASSERT_TRUE(scene.platform->canMove);
  // Activating again would rebuild the way points from the platform's current position, so an
  // unchanged list shows that the path was not restarted.
  const std::vector<glm::vec3> path = scene.platform->wayPoints;
  const glm::vec2 before = PlatformScene::At(scene.platform);
  scene.Drop("Ball", before.x);
  scene.Seconds(0.4f);
  EXPECT_EQ(scene.platform->wayPoints, path);
  EXPECT_GT(PlatformScene::At(scene.platform).x, before.x);
}

}  // namespace
}  // namespace game
