/*
 * Runs tweens in a real world, frame by frame, and checks the target's values after a known number
 * of frames. The fixture makes a world, a runner with a fixed step and one object; a test starts
 * tweens, runs some frames and compares. With frames of 1/8 s, four are half of a one-second tween
 * and eight are all of it, which is where the expected numbers come from. Tests cover easing,
 * loops, kills, delays, paths and what happens when targets or worlds go away.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/runner.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// A tintable component, as sprites and UI images are.
class Tint final : public Component, public ColorTarget {
  PARABOLA_COMPONENT(Tint, Component)
  engine::Color color() const override { return value; }
  void SetColor(const engine::Color& c) override { value = c; }
  engine::Color value = engine::Color::white();
};

// Frames of 1/8 s: cycle boundaries fall exactly on frames.
class TweenTest : public ::testing::Test {
 protected:
  // Members are built in this order: the runner needs the world, and the transform is taken from
  // the object.
  World world;
  Runner runner{world, 0.125f};
  GameObject* go = GameObject::Create("Box");
  Transform* t = go->transform();

  float scaleX() const { return t->localScale().x; }
};

// The expected value is the x scale at half time on the way from 1 to 2, that is 1 plus the ease
// at 0.5.
struct EaseCase {
  Ease ease;
  float expectedHalfway;
};

TEST_F(TweenTest, ScaleFollowsItsEaseAndLandsOnTheTarget) {
  // InQuad gives 0.5 * 0.5 = 0.25 and OutQuad 1 - 0.25 = 0.75. OutBack is already past the target
  // at half time and has to come back to it.
  const EaseCase cases[] = {{Ease::Linear, 1.5f}, {Ease::InQuad, 1.25f}, {Ease::OutQuad, 1.75f}, {Ease::OutBack, 2.0877f}};
  for (const EaseCase& c : cases) {
    // Each case starts from 1 again, because the previous one left the scale at 2.
    t->SetLocalScale(glm::vec3(1));
    TweenHandle h = Tween::Scale(t, 2, 1).SetEase(c.ease);
    runner.Run(4);
    EXPECT_NEAR(scaleX(), c.expectedHalfway, 1e-3) << EaseName(c.ease);
    runner.Run(4);
    EXPECT_FLOAT_EQ(scaleX(), 2) << EaseName(c.ease);
    EXPECT_FALSE(h.IsActive());
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEasesCanBeNamed) {
  Tween::Scale(t, 2, 1);
  Tween::LocalMoveX(t, 1, 1).SetEase("InQuad");
  runner.Run(4);
  EXPECT_NEAR(scaleX(), 1.75f, 1e-4);
  EXPECT_NEAR(t->localPosition().x, 0.25f, 1e-4);
}

TEST_F(TweenTest, MoveIsInWorldSpaceAndLocalMovesTouchOneAxisEach) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  t->SetParent(parent->transform(), false);
  Tween::Move(t, {12, 4, 0}, 1).SetEase(Ease::Linear);
  runner.Run(8);
  EXPECT_LT(glm::distance(t->position(), glm::vec3(12, 4, 0)), 1e-5f);
  // The same place seen from the parent, which stands at x 10: 12 - 10 = 2.
  EXPECT_LT(glm::distance(t->localPosition(), glm::vec3(2, 4, 0)), 1e-5f);

  // Both tweens write the same local position in the same frames. X goes from 2 to 0 in eight
  // frames and y from 4 to 8 in four, so after four x is halfway at 1 and y has arrived.
  Tween::LocalMoveX(t, 0, 1).SetEase(Ease::Linear);
  Tween::LocalMoveY(t, 8, 0.5f).SetEase(Ease::Linear);
  runner.Run(4);
  EXPECT_NEAR(t->localPosition().x, 1, 1e-5);
  EXPECT_NEAR(t->localPosition().y, 8, 1e-5);
  runner.Run(4);
  EXPECT_LT(glm::distance(t->localPosition(), glm::vec3(0, 8, 0)), 1e-5f);
}

TEST_F(TweenTest, ColourAndFadeChangeTheTint) {
  Tint* tint = go->AddComponent<Tint>();
  Tween::Color(tint, engine::Color{1, 0, 0, 1}, 1).SetEase(Ease::Linear);
  runner.Run(4);
  // The tint starts white, so green goes from 1 to 0 and is 0.5 halfway.
  EXPECT_NEAR(tint->value.g, 0.5f, 1e-5);
  runner.Run(4);
  EXPECT_EQ(tint->value, (engine::Color{1, 0, 0, 1}));
  Tween::Fade(tint, 0, 0.5f).SetEase(Ease::Linear);
  runner.Run(2);
  // The red must survive: the colour handed over with a fade is black, and only its alpha may
  // reach the tint.
  EXPECT_EQ(tint->value, (engine::Color{1, 0, 0, 0.5f}));
  runner.Run(2);
  EXPECT_EQ(tint->value, (engine::Color{1, 0, 0, 0}));
}

TEST_F(TweenTest, YoyoReachesTheEndAndComesBack) {
  int completed = 0;
  TweenHandle h = Tween::Scale(t, 2, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
  runner.Run(8);
  // The first cycle has just ended and the second begins at its far end, so the value is exactly
  // the target's.
  EXPECT_FLOAT_EQ(scaleX(), 2);
  runner.Run(2);
  EXPECT_FLOAT_EQ(scaleX(), 1.75f);
  runner.Run(6);
  // The second of the two cycles runs backward, so the tween completes at its start value, not at
  // 2.
  EXPECT_FLOAT_EQ(scaleX(), 1);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EndlessYoyoKeepsSwingingAndNeverCompletes) {
  int completed = 0;
  TweenHandle h = Tween::Scale(t, 2, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
  // 101 cycles of eight frames: the next cycle, number 101, is odd and starts from the end value.
  runner.Run(8 * 101);
  EXPECT_FLOAT_EQ(scaleX(), 2) << "after an odd number of cycles it is at the end";
  runner.Run(4);
  EXPECT_FLOAT_EQ(scaleX(), 1.5f);
  runner.Run(4);
  EXPECT_FLOAT_EQ(scaleX(), 1);
  EXPECT_TRUE(h.IsActive());
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, RestartLoopsJumpBackToTheStart) {
  int completed = 0;
  Tween::Scale(t, 2, 1).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completed; });
  runner.Run(4);
  EXPECT_FLOAT_EQ(scaleX(), 1.5f);
  runner.Run(4);
  // The frame that ends a cycle already shows the start of the next one, so 2 is not seen until
  // the last cycle ends.
  EXPECT_FLOAT_EQ(scaleX(), 1) << "the second cycle starts over";
  // 8 + 15 = 23 frames are 2.875 s, which is 0.875 into the third cycle and one frame short of
  // completing.
  runner.Run(15);
  EXPECT_FLOAT_EQ(scaleX(), 1.875f);
  EXPECT_EQ(completed, 0);
  runner.Run(1);
  EXPECT_FLOAT_EQ(scaleX(), 2);
  EXPECT_EQ(completed, 1);
  runner.Run(10);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CallbacksCanStartTweensWhileThePoolGrows) {
  std::vector<GameObject*> others;
  // More than the 64 records the pool reserves, so it has to grow, and move its records, while the
  // callback is running.
  for (int i = 0; i < 200; ++i) others.push_back(GameObject::Create(std::to_string(i)));
  int completed = 0;
  Tween::Scale(t, 2, 0.25f).OnComplete([&] {
    ++completed;
    for (GameObject* o : others) Tween::Move(o->transform(), {1, 1, 0}, 0.25f);
  });
  runner.Run(2);
  EXPECT_EQ(completed, 1);
  // The tween that finished is no longer counted, and the new ones have not advanced yet: they
  // were made during the pass and wait for the next frame.
  EXPECT_EQ(TweenManager::Of(world).activeCount(), others.size());
  runner.Run(2);
  EXPECT_LT(glm::distance(others.back()->transform()->position(), glm::vec3(1, 1, 0)), 1e-5f);
  EXPECT_EQ(TweenManager::Of(world).activeCount(), 0u);
}

enum class KillWay { Handle, TargetComponent, TargetObject, HandleCompleting };

// The scale starts at 1 and is killed halfway to 2: a plain kill leaves it at 1.5 without a
// callback, a completing one puts it at 2 and calls back once.
struct KillCase {
  KillWay way;
  float expectedScale;
  int expectedCallbacks;
};

TEST_F(TweenTest, KillByHandleOrTarget) {
  const KillCase cases[] = {{KillWay::Handle, 1.5f, 0},
                            {KillWay::TargetComponent, 1.5f, 0},
                            {KillWay::TargetObject, 1.5f, 0},
                            {KillWay::HandleCompleting, 2, 1}};
  GameObject* bystander = GameObject::Create("Bystander");
  for (const KillCase& c : cases) {
    t->SetLocalScale(glm::vec3(1));
    bystander->transform()->SetLocalScale(glm::vec3(1));
    int callbacks = 0;
    TweenHandle h = Tween::Scale(t, 2, 1).SetEase(Ease::Linear).OnComplete([&] { ++callbacks; });
    // Lasts 2 s, longer than the twelve frames (1.5 s) a case runs, so it can only be over by then
    // if the kill hit the wrong tween.
    TweenHandle other = Tween::Scale(bystander->transform(), 3, 2);
    runner.Run(4);
    switch (c.way) {
      case KillWay::Handle: Tween::Kill(h); break;
      // A count of one shows that the bystander's tween was not taken along.
      case KillWay::TargetComponent: EXPECT_EQ(Tween::KillAll(t), 1); break;
      case KillWay::TargetObject: EXPECT_EQ(Tween::KillAll(go), 1); break;
      case KillWay::HandleCompleting: h.Kill(true); break;
    }
    EXPECT_FALSE(h.IsActive());
    // Long enough for the tween to have finished, so a kill that failed to stop it would show in
    // the scale.
    runner.Run(8);
    EXPECT_FLOAT_EQ(scaleX(), c.expectedScale);
    EXPECT_EQ(callbacks, c.expectedCallbacks);
    EXPECT_TRUE(other.IsActive()) << "other targets keep their tweens";
    Tween::Kill(other);
    Tween::Kill(h);  // a stale handle does nothing
  }
}

TEST_F(TweenTest, HandlesBelongToTheirWorld) {
  TweenHandle h = Tween::Scale(t, 2, 1);
  {
    World other;
    // The new world is now the current one, and handles are looked up only there.
    EXPECT_FALSE(h.IsActive());
    TweenHandle mine = Tween::Scale(GameObject::Create("X")->transform(), 2, 1);
    EXPECT_TRUE(mine.IsActive());
  }
  // The inner world is gone, so the outer one has to be made current before its handles work
  // again.
  world.MakeCurrent();
  EXPECT_TRUE(h.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensQuietly) {
  int callbacks = 0;
  Tint* tint = go->AddComponent<Tint>();
  TweenHandle scale = Tween::Scale(t, 2, 1).OnComplete([&] { ++callbacks; });
  TweenHandle fade = Tween::Fade(tint, 0, 1).OnComplete([&] { ++callbacks; });
  GameObject* second = GameObject::Create("Second");
  TweenHandle doomed = Tween::Move(second->transform(), {5, 0, 0}, 1);
  // A callback that destroys another tween's target on the spot.
  Tween::Scale(GameObject::Create("Trigger")->transform(), 2, 0.25f).OnComplete([&] { world.DestroyImmediate(second); });
  // The trigger ends on the second frame. Its callback destroys the second object in the middle of
  // the pass, after the doomed tween had its turn, so that tween is dropped on the frame after.
  runner.Run(2);
  Destroy(go);
  // Runs past the full second of the scale and fade tweens, so a callback that was still to come
  // would have been counted.
  runner.Run(12);
  EXPECT_FALSE(scale.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(doomed.IsActive());
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(TweenManager::Of(world).activeCount(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
  GameObject* menu = GameObject::Create("Menu");
  Tween::Scale(t, 2, 1).SetEase(Ease::Linear);
  Tween::Scale(menu->transform(), 2, 1).SetEase(Ease::Linear).SetIgnoreTimeScale();
  runner.Run(2);
  Time::SetTimeScale(0);
  runner.Run(4);
  // Only the two frames before the freeze count: 0.25 s. The menu's tween has run all six frames,
  // 0.75 s.
  EXPECT_FLOAT_EQ(scaleX(), 1.25f);
  EXPECT_FLOAT_EQ(menu->transform()->localScale().x, 1.75f);
  // Back to normal speed; the scaled tween goes on from where it stopped, reaching 0.5 s after two
  // more frames.
  Time::SetTimeScale(1);
  runner.Run(2);
  EXPECT_FLOAT_EQ(scaleX(), 1.5f);
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreReadWhenItEnds) {
  // The delay is five frames long, so after four the tween has not yet read its start value.
  Tween::LocalMoveX(t, 4, 1).SetEase(Ease::Linear).SetDelay(0.625f);
  runner.Run(4);
  EXPECT_FLOAT_EQ(t->localPosition().x, 0);
  t->SetLocalPosition({2, 0, 0});  // moved while the tween waits
  runner.Run(5);
  // The fifth frame uses up the delay and reads 2 as the start. Four more frames go halfway from 2
  // to 4.
  EXPECT_FLOAT_EQ(t->localPosition().x, 3);
  runner.Run(4);
  EXPECT_FLOAT_EQ(t->localPosition().x, 4);
}

TEST_F(TweenTest, CatmullRomPathPassesThroughItsPoints) {
  // Small steps, so that some frame lands near every point. The straight legs alone come to about
  // 8.5 units: 240 frames cover that at roughly 0.04 each, while eight frames would step more than
  // 1 and could miss.
  runner.SetDelta(1.f / 240);
  const std::vector<glm::vec3> points = {{2, 2, 0}, {4, 0, 0}, {6, 2, 0}};
  Tween::Path(t, points, 1).SetEase(Ease::Linear);
  std::vector<float> nearest(points.size(), 1e9f);
  for (int frame = 0; frame < 240; ++frame) {
    runner.Step();
    for (size_t i = 0; i < points.size(); ++i) nearest[i] = std::min(nearest[i], glm::distance(t->position(), points[i]));
  }
  for (size_t i = 0; i < points.size(); ++i) EXPECT_LT(nearest[i], 0.05f) << "point " << i;
  EXPECT_LT(glm::distance(t->position(), points.back()), 1e-5f);
}

TEST_F(TweenTest, ClosedPathsReturnToTheStart) {
  // The target's position at the origin is the fourth corner.
  const std::vector<glm::vec3> square = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // Control, control, anchor: one segment from the origin to (2, 0), with the closing segment
  // leading back.
  const std::vector<glm::vec3> loop = {{0, 2, 0}, {2, 2, 0}, {2, 0, 0}};
  const struct {
    PathType type;
    const std::vector<glm::vec3>& points;
  } cases[] = {{PathType::Linear, square}, {PathType::CatmullRom, square}, {PathType::CubicBezier, loop}};
  for (const auto& c : cases) {
    t->SetPosition({0, 0, 0});
    // The path is built on the tween's first update, so closing and resolution have to be set
    // before the runner steps.
    Tween::Path(t, c.points, 1, c.type).SetClosed().SetSamplesPerSegment(20).SetEase(Ease::Linear);
    runner.Run(4);
    EXPECT_GT(glm::distance(t->position(), glm::vec3(0)), 0.5f) << "halfway round it is away from the start";
    runner.Run(4);
    EXPECT_LT(glm::distance(t->position(), glm::vec3(0)), 1e-5f);
  }
}

TEST_F(TweenTest, LookAheadTurnsTheTargetAlongThePath) {
  // With the target at the origin a single waypoint makes a path straight up, which is 90 degrees
  // about z.
  const std::vector<glm::vec3> up = {{0, 4, 0}};
  Tween::Path(t, up, 1, PathType::Linear).SetLookAhead(0.05f).SetLoops(2, LoopType::Yoyo);
  runner.Run(4);
  EXPECT_NEAR(t->eulerAngles().z, 90, 1e-2);
  // Ten frames in all are 1.25 s, inside the second cycle, where the target travels down.
  runner.Run(6);
  EXPECT_NEAR(t->eulerAngles().z, 270, 1e-2) << "on the way back it faces down";
}

TEST_F(TweenTest, BadRequestsAreReportedAndHarmless) {
  std::vector<std::string> warnings;
  // Collects the messages instead of logging them. The sink refers to a local vector, so the
  // previous one is put back before the test ends.
  LogSink previous = SetLogSink([&](LogLevel, std::string_view m) { warnings.emplace_back(m); });
  TweenHandle none = Tween::Scale(nullptr, 2, 1);
  // Chaining on the empty handle must neither crash nor add a message of its own.
  none.SetEase(Ease::InBack).SetLoops(3);
  TweenHandle h = Tween::Scale(t, 2, 1).SetEase("Wobbly");
  // Four waypoints are one whole segment and one point too many: 4 % 3 = 1.
  const std::vector<glm::vec3> ragged = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {9, 9, 0}};
  Tween::Path(GameObject::Create("P")->transform(), ragged, 1, PathType::CubicBezier);
  // No duration and no end: the duration is raised to 1e-4 s, so each frame of 0.125 s passes
  // about 1250 cycles in one division rather than a loop. It is not reported as a mistake.
  Tween::Scale(GameObject::Create("Instant")->transform(), 3, 0).SetLoops(-1);
  SetLogSink(previous);
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("no target"), std::string::npos);
  EXPECT_NE(warnings[1].find("Wobbly"), std::string::npos);
  EXPECT_NE(warnings[2].find("'P'"), std::string::npos);
  EXPECT_FALSE(none.IsActive());
  // Runs all of these tweens, to show that the odd requests do not disturb the ordinary one.
  runner.Run(8);
  EXPECT_FLOAT_EQ(scaleX(), 2) << "the default ease was kept";
  EXPECT_FALSE(h.IsActive());
}

}  // namespace
}  // namespace engine
