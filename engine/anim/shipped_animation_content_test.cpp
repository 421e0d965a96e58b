// The controllers and the stickman in content/ load cleanly and do what the screens and the
// stickman scenes rely on.
#include <gtest/gtest.h>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/testing/anim_test_components.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using testing::MethodCounter;

// Gives each test a fresh world whose animation system reads the real content directory, and
// collects every log line so a test can require that loading stayed silent.
class ShippedAnimationContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink = SetLogSink([this](LogLevel, std::string_view m) { messages.emplace_back(m); });
    world.AddSystem<AnimationSystem>(std::filesystem::path(PARABOLA_CONTENT_DIR));
  }
  // The sink's lambda captures this fixture, so the earlier sink has to be back in place before
  // the fixture is destroyed.
  void TearDown() override { SetLogSink(previousSink); }
  // The controller name doubles as the object's name. The counter sits on the same object as the
  // animator and is handed back through `counter`, so a test can check how often a clip's events
  // called each method.
  Animator* MakeAnimator(const char* controller, MethodCounter** counter) {
    GameObject* go = GameObject::Create(controller);
    *counter = go->AddComponent<MethodCounter>();
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(controller);
    return animator;
  }
  // At the default step 60 frames make one second, so the counts in these tests read as sixtieths
  // of a second.
  void Frames(int count, float seconds = 1.f / 60) {
    for (int i = 0; i < count; ++i) world.Frame(seconds);
  }

  World world;
  std::vector<std::string> messages;
  LogSink previousSink;
};

TEST_F(ShippedAnimationContentTest, EveryControllerLoadsWithoutAMessage) {
  for (const char* name : {"PopupOpen", "PopupClose", "ButtonPress", "ScaleTextAnim", "Star"})
    EXPECT_NE(AnimationSystem::Of(world).Controller(name), nullptr) << name;
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(ShippedAnimationContentTest, APopUpClosesOnceOnClose) {
  MethodCounter* counter = nullptr;
  Animator* popup = MakeAnimator("PopupClose", &counter);
  // Half a second without the flag must leave the popup at full scale; closing has to wait for
  // "Close".
  Frames(30);
  EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1);
  popup->SetBool("Close", true);
  Frames(60);
  // The flag stays on for the whole second, so a count of one also shows that the finished close
  // does not run again.
  EXPECT_EQ(counter->count("ClosePanel"), 1);
  EXPECT_EQ(popup->GetCurrentState(), "Closed");
}

TEST_F(ShippedAnimationContentTest, AButtonPressSoundsThenActsOncePerPress) {
  MethodCounter* counter = nullptr;
  Animator* button = MakeAnimator("ButtonPress", &counter);
  button->SetBool("Active", true);
  // Two frames are about 0.03 s: long enough for the sound at the start of the press, too short
  // for the action that follows it.
  Frames(2);
  EXPECT_EQ(counter->count("Sfx"), 1);
  EXPECT_EQ(counter->count("DoActive"), 0);
  Frames(30);
  EXPECT_EQ(counter->count("DoActive"), 1);
  EXPECT_EQ(counter->count("Sfx"), 1) << "a flag left on does not press again";
  // The flag has to drop for a couple of frames before it is raised again; the animator must see
  // it off to accept a second press.
  button->SetBool("Active", false);  // what DoActive does
  Frames(2);
  button->SetBool("Active", true);
  Frames(30);
  EXPECT_EQ(counter->count("Sfx"), 2);
  // Both counts are totals since the start, so two means that the second press added exactly one
  // of each.
  EXPECT_EQ(counter->count("DoActive"), 2);
}

TEST_F(ShippedAnimationContentTest, TheStarBurstsAndHides) {
  MethodCounter* counter = nullptr;
  Animator* star = MakeAnimator("Star", &counter);
  star->Play("star_idle_ani");
  Frames(60);
  // Nothing calls Play in between, so the controller itself must have moved on from the idle state
  // within the second.
  EXPECT_EQ(star->GetCurrentState(), "star_active_ani");
  star->Play("star_ani");
  Frames(60);
  EXPECT_EQ(star->GetCurrentState(), "star_hidden");
  // Hiding is done by scale: the object ends at zero width, and the state name alone would not
  // prove that.
  EXPECT_FLOAT_EQ(star->transform()->localScale().x, 0);
}

TEST_F(ShippedAnimationContentTest, TheStickmanHasEveryMotionAndEventTheScenesUse) {
  auto stickman = AnimationSystem::Of(world).Skeleton("stickman");
  // An ASSERT, because everything below dereferences the skeleton and could not go on without it.
  ASSERT_NE(stickman, nullptr);
  EXPECT_TRUE(messages.empty()) << messages.front();
  const char* const motions[] = {"idle",
                                 "hit",
                                 "dance",
                                 "sleep",
                                 "snore",
                                 "chew",
                                 "whistle",
                                 "fall",
                                 "dienthoai_ngu",
                                 "dienthoai_ngu_sau",
                                 "dienthoai_xem",
                                 "dienthoai_xem_sau",
                                 "dungan_2/banhkep",
                                 "dungan_sau",
                                 "naman",
                                 "naman_sau",
                                 "ngoian",
                                 "ngoian_sau_1",
                                 "soiguong_3phan4",
                                 "soiguong_3phan4_sau",
                                 "tapta",
                                 "tapta2_sau",
                                 "tapta_sau",
                                 "treocay_loop",
                                 "treocay_nga",
                                 "dabong",
                                 "dabong_sau",
                                 "dance_01",
                                 "dance_01_sau",
                                 "dance_02",
                                 "dance__02_sau",
                                 "rungchan",
                                 "rungchan_sau",
                                 "soiguong_chinhdien",
                                 "soiguong_chinhdien_sau",
                                 "tennis",
                                 "tennis_sau",
                                 "ngoian_2/pizza",
                                 "ngoian_sau_2",
                                 "ngoian_khongngu",
                                 "ngoian_khongngu_sau",
                                 "naman_khongngu_2/hotdog",
                                 "naman_khongngu_sau_2/hotdog",
                                 "antrom_stick",
                                 "antrom_stick_sau",
                                 "antrom_stick_1",
                                 "antrom_stick_2",
                                 "antrom_stick_gun2",
                                 "wc_boycuoiloop",
                                 "Dance1",
                                 "Dance2",
                                 "Dance3",
                                 "Dance4",
                                 "Dance5",
                                 "Sing",
                                 "Die",
                                 "Die Sing"};
  // Each name is streamed into its own failure, so one run lists every motion that is missing
  // instead of stopping at the first.
  for (const char* motion : motions) EXPECT_NE(stickman->FindAnimation(motion), nullptr) << motion;
  for (const char* event : {"cuoi", "an", "zzz", "huytsao"}) EXPECT_TRUE(stickman->HasEvent(event)) << event;

  // Looks for the event among one animation's keys. HasEvent above asks the skeleton as a whole,
  // which does not tell whether a particular motion ever fires the event.
  auto firesEvent = [&](const char* animation, const char* event) {
    for (const auto& key : stickman->FindAnimation(animation)->events)
      if (key.name == event) return true;
    return false;
  };
  // The sleeping stickman waits for a bite, then a snore; the thief for a laugh; rows that whistle.
  EXPECT_TRUE(firesEvent("dienthoai_ngu", "an") && firesEvent("dienthoai_ngu", "zzz"));
  EXPECT_TRUE(firesEvent("antrom_stick_1", "cuoi"));
  EXPECT_TRUE(firesEvent("rungchan", "huytsao"));
}

TEST_F(ShippedAnimationContentTest, TheStickmanStandsOnItsFeetAndFallsFlat) {
  // The object is never moved, so the world-space outlines can be read directly as heights above
  // the ground at y = 0.
  auto* player = GameObject::Create("Stickman")->AddComponent<SkeletonAnimation>();
  player->SetSkeleton("stickman");
  player->SetAnimation(0, "idle", true);
  // One frame is stepped before measuring, so the outlines come from the idle motion and not from
  // the rest pose.
  Frames(1);
  auto lowest = [&] {
    // Starts far above any real outline, so the first point replaces it. With no shapes at all it
    // would stay huge and fail the check on the feet.
    float y = 1e9f;
    for (const SlotShape& shape : player->pose()->shapes())
      for (glm::vec2 p : shape.outline) y = std::min(y, p.y);
    return y;
  };
  auto highest = [&] {
    float y = -1e9f;
    for (const SlotShape& shape : player->pose()->shapes())
      for (glm::vec2 p : shape.outline) y = std::max(y, p.y);
    return y;
  };
  EXPECT_NEAR(lowest(), 0, 0.08f) << "feet on the ground";
  EXPECT_GT(highest(), 1.8f) << "a head above the shoulders";
  // Played once, so after the two seconds below the figure holds the last pose of the fall if the
  // motion is shorter than that.
  player->SetAnimation(0, "fall", false);
  Frames(120);
  EXPECT_LT(highest(), 1.0f) << "lying down, an arm in the air at most";
}

}  // namespace
}  // namespace engine
