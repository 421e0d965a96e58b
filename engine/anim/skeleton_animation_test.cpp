/*
 * Checks skeleton playback on a small figure parsed from inline JSON, with bone positions and
 * timings that can be worked out by hand. Tests start animations, step the world in fixed frames
 * and read back bones, outlines, callbacks or resumed routines. Log lines are collected, so
 * warnings can be counted as well. Two small behaviours wait on events and completions to show
 * when a routine resumes.
 */
#include "engine/anim/skeleton_animation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/anim/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A small figure: a torso standing up from the hip, a head on top and a two-part arm.
constexpr const char* kFigure = R"({
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 1},
    {"name": "torso", "parent": "hip", "rotation": 90, "length": 0.5},
    {"name": "head", "parent": "torso", "x": 0.5},
    {"name": "upperArm", "parent": "torso", "x": 0.45, "rotation": 135, "length": 0.3},
    {"name": "lowerArm", "parent": "upperArm", "x": 0.3, "rotation": -45, "length": 0.25}
  ],
  "slots": [
    {"name": "body", "bone": "torso", "shape": "capsule", "radius": 0.05, "color": [0.2, 0.2, 0.3]},
    {"name": "face", "bone": "head", "shape": "circle", "radius": 0.2, "offset": [0.2, 0]},
    {"name": "hat", "bone": "head", "shape": "sprite", "sprite": "hat", "size": [0.4, 0.2], "offset": [0.45, 0], "rotation": -90}
  ],
  "events": ["zzz", "step"],
  "animations": {
    "wave": {"bones": {"upperArm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
                       "hip": {"translate": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, 0.2], "ease": "InQuad"}]}}},
    "sleep": {"length": 1, "events": [{"time": 0.5, "name": "zzz"}]},
    "hit": {"bones": {"torso": {"rotate": [{"time": 0, "value": 0}, {"time": 0.4, "value": -20}]}},
            "events": [{"time": 0.2, "name": "step"}]},
    "nod": {"bones": {"head": {"rotate": [{"time": 0, "value": 30}]}}}
  },
  "aliases": {"ngu": "sleep"}
})";

// Hands each test a player that already has the figure, set directly from parsed data, so no
// skeleton file is loaded. The log sink captures the fixture and is restored in TearDown.
class SkeletonAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink = SetLogSink([this](LogLevel, std::string_view m) { messages.emplace_back(m); });
    data = SkeletonData::Parse(nlohmann::json::parse(kFigure), "figure.json");
    ASSERT_NE(data, nullptr);
    player = GameObject::Create("Stickman")->AddComponent<SkeletonAnimation>();
    player->SetSkeleton(data);
  }
  void TearDown() override { SetLogSink(previousSink); }

  // The step of 0.1 s makes frame counts read as tenths of a second: five frames are half way
  // through a one-second animation.
  void Frames(int count, float seconds = 0.1f) {
    for (int i = 0; i < count; ++i) world.Frame(seconds);
  }
  // The bone name must exist in the figure, since the lookup result is dereferenced unchecked. The
  // reference shows the latest computed pose.
  const BoneWorld& Bone(const char* name) const { return player->pose()->bones()[size_t(*data->FindBone(name))]; }

  World world;
  std::shared_ptr<const SkeletonData> data;
  SkeletonAnimation* player = nullptr;
  std::vector<std::string> messages;
  LogSink previousSink;
};

// Expected world state of one bone: its origin, its accumulated rotation in degrees and the far
// end of its length. A bone without a length has its tip at its origin.
struct BoneCase {
  const char* bone;
  glm::vec2 position;
  float rotation;
  glm::vec2 tip;
};

void ExpectBones(const std::vector<BoneCase>& cases, const std::function<const BoneWorld&(const char*)>& bone) {
  for (const BoneCase& c : cases) {
    const BoneWorld& b = bone(c.bone);
    EXPECT_NEAR(b.position.x, c.position.x, 1e-4) << c.bone;
    EXPECT_NEAR(b.position.y, c.position.y, 1e-4) << c.bone;
    EXPECT_NEAR(b.rotation, c.rotation, 1e-4) << c.bone;
    EXPECT_NEAR(b.tip.x, c.tip.x, 1e-4) << c.bone;
    EXPECT_NEAR(b.tip.y, c.tip.y, 1e-4) << c.bone;
  }
}

TEST_F(SkeletonAnimationTest, RestPoseBoneWorldTransforms) {
  // Sine and cosine of 45 degrees, for the arm parts that point diagonally.
  const float s = std::sqrt(0.5f);
  // Rotations add up along the parents: upperArm is 90 + 135 = 225 and lowerArm 225 - 45 = 180,
  // pointing left. The upper arm starts 0.45 along the upright torso, at height 1 + 0.45.
  const std::vector<BoneCase> cases = {
      {"root", {0, 0}, 0, {0, 0}},
      {"hip", {0, 1}, 0, {0, 1}},
      {"torso", {0, 1}, 90, {0, 1.5f}},
      {"head", {0, 1.5f}, 90, {0, 1.5f}},
      {"upperArm", {0, 1.45f}, 225, {-0.3f * s, 1.45f - 0.3f * s}},
      {"lowerArm", {-0.3f * s, 1.45f - 0.3f * s}, 180, {-0.3f * s - 0.25f, 1.45f - 0.3f * s}},
  };
  ExpectBones(cases, [this](const char* name) -> const BoneWorld& { return Bone(name); });
}

TEST_F(SkeletonAnimationTest, KeyedRotationAndTranslationMoveChildrenWithThem) {
  player->SetAnimation(0, "wave", false);
  Frames(5);  // half way
  const float s = std::sqrt(0.5f);
  const float hipY = 1 + 0.2f * 0.25f;  // InQuad at half time: a quarter of the way
  // The keyed 45 degrees come on top of the rest rotation, turning the upper arm from 225 to 270,
  // straight down. The lower arm follows to 225 without a key of its own.
  const std::vector<BoneCase> cases = {
      {"hip", {0, hipY}, 0, {0, hipY}},
      {"upperArm", {0, hipY + 0.45f}, 270, {0, hipY + 0.45f - 0.3f}},
      {"lowerArm", {0, hipY + 0.15f}, 225, {-0.25f * s, hipY + 0.15f - 0.25f * s}},
  };
  ExpectBones(cases, [this](const char* name) -> const BoneWorld& { return Bone(name); });
}

TEST_F(SkeletonAnimationTest, SlotOutlinesFollowTheObjectIntoWorldSpace) {
  player->transform()->SetLocalPosition({2, 3, 0});
  player->transform()->SetLocalScale({2, 2, 1});
  // The frame rebuilds the outlines with the new transform; moving the object does not touch them
  // by itself.
  world.Frame(0.02f);
  const auto& shapes = player->pose()->shapes();
  ASSERT_EQ(shapes.size(), 3u);
  auto bounds = [](const std::vector<glm::vec2>& outline) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 p : outline) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return std::pair(lo, hi);
  };
  // The torso capsule, 0.5 long and 0.05 thick, from (0, 1) upwards; scaled by 2 and moved.
  auto [bodyLo, bodyHi] = bounds(shapes[0].outline);
  // The radius of 0.05 doubles with the scale, giving 0.1 to each side of the object's x of 2.
  EXPECT_NEAR(bodyLo.x, 2 - 0.1f, 1e-4);
  EXPECT_NEAR(bodyHi.x, 2 + 0.1f, 1e-4);
  EXPECT_NEAR(bodyLo.y, 3 + 2 * (1 - 0.05f), 1e-4);
  EXPECT_NEAR(bodyHi.y, 3 + 2 * (1.5f + 0.05f), 1e-4);
  EXPECT_EQ(shapes[0].outline.size(), size_t(2 * (SkeletonPose::kCapSegments + 1)));
  // The face circle: 0.2 above the head bone's origin at (0, 1.5).
  auto [faceLo, faceHi] = bounds(shapes[1].outline);
  // The offset runs along the head bone, which points up, so the centre is at 1.5 + 0.2 = 1.7
  // before scaling.
  EXPECT_NEAR((faceLo.y + faceHi.y) / 2, 3 + 2 * 1.7f, 1e-4);
  EXPECT_NEAR(faceHi.x - faceLo.x, 2 * 0.4f, 1e-3);
  // The hat sprite stands upright: 0.4 wide, 0.2 high.
  auto [hatLo, hatHi] = bounds(shapes[2].outline);
  // The sprite's own -90 cancels the head's 90, so width stays horizontal.
  EXPECT_NEAR(hatHi.x - hatLo.x, 2 * 0.4f, 1e-4);
  EXPECT_NEAR(hatHi.y - hatLo.y, 2 * 0.2f, 1e-4);
  EXPECT_EQ(shapes[2].slot->sprite, "hat");
}

// Waits for the skeleton's events the way the stickman's sleep loop does.
class Sleeper final : public Behaviour {
  PARABOLA_COMPONENT(Sleeper, Behaviour)
  SkeletonAnimation* skeleton = nullptr;
  int snores = 0;
  Routine SleepLoop() {
    while (true) {
      // Each pass waits anew, so one firing adds one snore.
      co_await skeleton->WaitForEvent("zzz");
      ++snores;
    }
  }
};

TEST_F(SkeletonAnimationTest, ARoutineResumesOnTheFrameAfterTheEvent) {
  auto* sleeper = player->gameObject()->AddComponent<Sleeper>();
  sleeper->skeleton = player;
  sleeper->StartCoroutine(sleeper->SleepLoop());
  // "ngu" is the figure's alias for "sleep", so this also covers playing an animation by alias.
  player->SetAnimation(0, "ngu", true);
  std::vector<int> snoresPerFrame;
  for (int i = 0; i < 16; ++i) {
    world.Frame(0.1f);
    snoresPerFrame.push_back(sleeper->snores);
  }
  // "zzz" fires at 0.5 s and 1.5 s (frames 5 and 15); the routine goes on a frame later.
  EXPECT_EQ(snoresPerFrame, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
}

class HitWatcher final : public Behaviour {
  PARABOLA_COMPONENT(HitWatcher, Behaviour)
  SkeletonAnimation* skeleton = nullptr;
  int recovered = 0;
  Routine AfterHit() {
    co_await skeleton->WaitForComplete(0);
    ++recovered;
  }
};

TEST_F(SkeletonAnimationTest, ARoutineWaitsForATrackToComplete) {
  auto* watcher = player->gameObject()->AddComponent<HitWatcher>();
  watcher->skeleton = player;
  player->SetAnimation(0, "hit", false);
  watcher->StartCoroutine(watcher->AfterHit());
  Frames(4);  // 0.4 s: the hit completes on the fourth frame
  // The completion signal has fired by now, but the waiting routine resumes only on the next
  // frame.
  EXPECT_EQ(watcher->recovered, 0);
  Frames(1);
  EXPECT_EQ(watcher->recovered, 1);
}

TEST(SkeletonAnimationWithoutSkeletonTest, AMissingSkeletonIsReportedOnceAndEveryCallIsSafe) {
  std::vector<std::string> messages;
  LogSink previous = SetLogSink([&](LogLevel, std::string_view m) { messages.emplace_back(m); });
  World world;
  // Points the system at a folder under the temporary directory that is meant not to exist, so the
  // lookup of "nobody" fails.
  world.AddSystem<AnimationSystem>(std::filesystem::temp_directory_path() / "parabola-no-content");
  auto* player = GameObject::Create("Ghost")->AddComponent<SkeletonAnimation>();
  player->SetSkeleton("nobody");
  player->ClearTrack(0);
  EXPECT_FALSE(player->SetAnimation(0, "idle", true));
  player->SetAnimationName("idle");
  world.Frame(0.1f);
  EXPECT_EQ(player->pose(), nullptr);
  EXPECT_EQ(player->CurrentAnimation(0), "");
  SetLogSink(previous);
  // Several of the calls above try to load the skeleton again, yet only the first failure may be
  // logged.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("nobody.json"), std::string::npos) << messages[0];
}

TEST_F(SkeletonAnimationTest, TracksCompleteQueueAndLoop) {
  std::vector<std::string> log;
  player->onComplete = [&](int track, const std::string& name) { log.push_back(std::to_string(track) + " " + name); };
  player->onEvent = [&](const std::string& name) { log.push_back("event " + name); };
  player->SetAnimation(0, "hit", false);
  // Queued behind a single play, "sleep" is due when "hit" reaches its end at 0.4 s.
  player->AddAnimation(0, "sleep", true);
  Frames(3);
  EXPECT_EQ(player->CurrentAnimation(0), "hit");
  Frames(2);  // hit ends at 0.4
  EXPECT_EQ(player->CurrentAnimation(0), "sleep");
  Frames(20);  // two passes of the one-second sleep loop
  // Within a step events come before completion, and the queued animation starts after both. Sleep
  // begins at zero on the fourth frame, so the 21 frames after that reach 2.1 s and contain two
  // snores and two completions.
  const std::vector<std::string> expected = {"event step", "0 hit", "event zzz", "0 sleep", "event zzz", "0 sleep"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(player->animationName(), "sleep");
}

TEST_F(SkeletonAnimationTest, AQueuedAnimationWaitsForTheLoopsPassAndItsDelay) {
  player->SetAnimation(0, "sleep", true);
  Frames(3);  // 0.3 s into the first pass
  // The first pass ends at 1 s, and the delay moves the start to 1.2 s, which is the twelfth
  // frame.
  player->AddAnimation(0, "hit", false, 0.2f);
  Frames(8);  // 1.1 s: the pass has ended but the delay has not
  EXPECT_EQ(player->CurrentAnimation(0), "sleep");
  Frames(1);
  EXPECT_EQ(player->CurrentAnimation(0), "hit");
}

TEST_F(SkeletonAnimationTest, AHigherTrackOverridesTheBonesItKeys) {
  player->SetAnimation(0, "hit", false);
  player->SetAnimation(1, "nod", true);
  Frames(4);
  EXPECT_NEAR(Bone("torso").rotation, 90 - 20, 1e-3) << "track 0 keeps the torso";
  // The head inherits the torso's 70 degrees and track 1 adds its 30, which gives 100.
  EXPECT_NEAR(Bone("head").rotation, 90 - 20 + 30, 1e-3) << "track 1 nods the head";
  player->ClearTrack(1);
  // No frame is stepped here: ClearTrack recomputes the pose at once, and the head falls back to
  // the torso's 70.
  EXPECT_NEAR(Bone("head").rotation, 70, 1e-3);
}

TEST_F(SkeletonAnimationTest, AnAnimationOnceHoldsItsLastPose) {
  player->SetAnimation(0, "hit", false);
  Frames(10);
  // After a full second the torso still has the last key's -20 on its rest rotation of 90.
  EXPECT_NEAR(Bone("torso").rotation, 70, 1e-3);
  EXPECT_TRUE(player->IsComplete(0));
}

TEST_F(SkeletonAnimationTest, NamingWhatPlaysDoesNotRestartIt) {
  player->SetLoop(true);
  player->SetAnimationName("sleep");
  Frames(3);
  player->SetAnimationName("sleep");
  // A restart would have put the time back to zero; 0.3 shows that the second call left the track
  // alone.
  EXPECT_NEAR(player->TrackTime(0), 0.3f, 1e-5);
  player->SetAnimationName("hit");
  EXPECT_EQ(player->CurrentAnimation(0), "hit");
}

TEST_F(SkeletonAnimationTest, UnknownAnimationsEventsAndTracksAreReportedAndChangeNothing) {
  player->SetAnimation(0, "sleep", true);
  EXPECT_FALSE(player->SetAnimation(0, "dance", true));
  EXPECT_FALSE(player->AddAnimation(9, "hit", false));
  // The warning comes from the call itself, so nothing has to await the result.
  auto unused = player->WaitForEvent("cuoi");
  (void)unused;
  EXPECT_EQ(player->CurrentAnimation(0), "sleep");
  // One message per bad call, in call order. "hit" exists, so the second call complains about the
  // track alone.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_NE(messages[0].find("no animation 'dance'"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("track 9"), std::string::npos) << messages[1];
  EXPECT_NE(messages[2].find("no event 'cuoi'"), std::string::npos) << messages[2];
}

}  // namespace
}  // namespace engine
