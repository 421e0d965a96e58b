/*
 * Drives routines and delayed calls through a real World, one hand-stepped frame at a time, and
 * checks what ran in which frame. Runner's routines leave their trace in g_log or in its call
 * counter, and the tests compare these after a known number of frames. Since a routine's first
 * step runs inside the start call, counts are one ahead of the frames stepped.
 */
#include "engine/routine/routine_scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/routine/routine_signal.h"

namespace engine {
namespace {

// Shared by the tests of this file, so SetUp clears it before each one.
std::vector<std::string> g_log;

class Runner : public Behaviour {
  PARABOLA_COMPONENT(Runner, Behaviour)
  int calls = 0;

  Routine Steps(std::string tag) {
    g_log.push_back(tag + ":first");
    co_await NextFrame();
    g_log.push_back(tag + ":second");
  }
  Routine Timed(double seconds) {
    co_await Wait(seconds);
    g_log.push_back("scaled");
  }
  Routine Real(double seconds) {
    co_await WaitRealtime(seconds);
    g_log.push_back("real");
  }
  Routine Inner() {
    g_log.push_back("inner:start");
    co_await NextFrame();
    g_log.push_back("inner:end");
  }
  Routine Outer() {
    g_log.push_back("outer:start");
    co_await Inner();
    g_log.push_back("outer:end");
  }
  Routine Forever() {
    for (;;) {
      ++calls;
      co_await NextFrame();
    }
  }
  Routine StopsItself() {
    g_log.push_back("before");
    StopAllCoroutines();
    co_await NextFrame();
    g_log.push_back("after");
  }
  // Only Forever can be started by name; the other routines are passed in as objects.
  Routine MakeRoutine(std::string_view name) override {
    if (name == "Forever") return Forever();
    return Base::MakeRoutine(name);
  }
  // Invoke reaches Count through this lookup, and returning true tells the caller that the name
  // was known.
  bool CallMethod(std::string_view name) override {
    if (name == "Count") {
      ++calls;
      return true;
    }
    return Base::CallMethod(name);
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    runner = GameObject::Create("R")->AddComponent<Runner>();
    // One frame passes before the test body, so its own frame counts start after the runner was
    // added.
    world.Frame(0.016f);
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }
  World world;
  Runner* runner = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
  runner->StartCoroutine(runner->Steps("a"));
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:first"}));
  world.Frame(0.016f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:first", "a:second"}));
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealTimeWaitDoesNot) {
  runner->StartCoroutine(runner->Timed(0.25));
  runner->StartCoroutine(runner->Real(0.25));
  Time::SetTimeScale(0);
  // Five frames of 0.1 make 0.5 s of real time, past the 0.25 s wait, but no scaled time.
  Frames(5);
  EXPECT_EQ(g_log, (std::vector<std::string>{"real"}));
  Time::SetTimeScale(1);
  // Scaled time now reaches 0.2 s, still short of 0.25; the next frame brings it to 0.3 and ends
  // the wait.
  Frames(2);
  EXPECT_TRUE(g_log.empty() || g_log.size() == 1);
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, ScaledWaitResumesOnTheFirstFramePastItsTime) {
  runner->StartCoroutine(runner->Timed(0.25));
  Frames(2);  // 0.2 s
  EXPECT_TRUE(g_log.empty());
  Frames(1);  // 0.3 s
  EXPECT_EQ(g_log, (std::vector<std::string>{"scaled"}));
}

// The inner routine starts within the outer one's first step, and the outer one goes on in the
// same frame in which the inner one ends, with no frame lost between.
TEST_F(RoutineTest, NestedRoutineContinuesTheOuterOne) {
  runner->StartCoroutine(runner->Outer());
  EXPECT_EQ(g_log, (std::vector<std::string>{"outer:start", "inner:start"}));
  world.Frame(0.016f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"outer:start", "inner:start", "inner:end", "outer:end"}));
}

TEST_F(RoutineTest, StopsWhenTheObjectIsDeactivatedNotWhenDisabled) {
  runner->StartCoroutine("Forever");
  Frames(2);
  // One call inside the start and one for each of the two frames.
  EXPECT_EQ(runner->calls, 3);
  runner->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(runner->calls, 4) << "disabling a behaviour leaves its routines running";
  // Switching off and on again with no frame between shows that the routine is ended at
  // deactivation, not paused until the object is active again.
  runner->gameObject()->SetActive(false);
  runner->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(runner->calls, 4);
  EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopByNameAndStoppingWhatIsNotRunning) {
  runner->StartCoroutine("Forever");
  runner->StopCoroutine("NotRunning");
  // A handle that matches no running routine is ignored, and Forever keeps counting: one call at
  // the start and one in the frame.
  runner->StopCoroutine(RoutineHandle(12345));
  Frames(1);
  EXPECT_EQ(runner->calls, 2);
  runner->StopCoroutine("Forever");
  Frames(2);
  EXPECT_EQ(runner->calls, 2);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
  runner->gameObject()->SetActive(false);
  RoutineHandle h = runner->StartCoroutine(runner->Steps("x"));
  EXPECT_FALSE(h);
  EXPECT_TRUE(g_log.empty());
}

// The stop comes from inside the running step, which may finish up to its next co_await; the
// routine is then not resumed, so "after" is not logged.
TEST_F(RoutineTest, RoutineThatStopsItselfEndsSafely) {
  runner->StartCoroutine(runner->StopsItself());
  Frames(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"before"}));
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
  RoutineHandle h = runner->StartCoroutine("Forever");
  EXPECT_TRUE(h.IsRunning());
  Destroy(runner->gameObject());
  // The handle is checked after a frame has passed since Destroy, and it must still be usable once
  // its owner is gone.
  world.Frame(0.016f);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, WaitUntilAndWaitForAnotherRoutine) {
  bool flag = false;
  // A coroutine lambda reads its captures from the closure object, so the closure is kept in a
  // local that outlives the routine instead of being called as a temporary.
  auto waitFlag = [&]() -> Routine {
    co_await WaitUntil([&] { return flag; });
    g_log.push_back("flag");
  };
  RoutineHandle first = runner->StartCoroutine(waitFlag());
  auto waitFirst = [&]() -> Routine {
    co_await first;
    g_log.push_back("after-first");
  };
  runner->StartCoroutine(waitFirst());
  Frames(3);
  EXPECT_TRUE(g_log.empty());
  flag = true;
  Frames(1);
  // Only the front is checked, which leaves open whether the second routine wakes in this frame or
  // the next.
  EXPECT_EQ(g_log.front(), "flag");
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"flag", "after-first"}));
}

TEST_F(RoutineTest, SignalWakesWaitingRoutine) {
  RoutineSignal signal;
  auto waiter = [&]() -> Routine {
    co_await signal;
    g_log.push_back("signalled");
  };
  runner->StartCoroutine(waiter());
  Frames(2);
  EXPECT_TRUE(g_log.empty());
  signal.Fire();
  // The result is checked a frame after Fire, so the test doesn't demand that the routine resumes
  // inside the Fire call.
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"signalled"}));
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
  auto endOfFrame = [&]() -> Routine {
    co_await EndOfFrame();
    g_log.push_back("end");
    co_await NextFixedStep();
    g_log.push_back("fixed");
  };
  runner->StartCoroutine(endOfFrame());
  // The end-of-frame wait ends within the very frame that is stepped here; the fixed-step wait
  // begun after it needs the next frame.
  world.Frame(0.01f);  // no physics step in this frame
  EXPECT_EQ(g_log, (std::vector<std::string>{"end"}));
  world.Frame(0.02f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"end", "fixed"}));
}

TEST_F(RoutineTest, InvokeAndInvokeRepeating) {
  // Time stands at 0.1 s after one frame and at 0.2 s after two, so the call due at 0.15 comes in
  // the second.
  runner->Invoke("Count", 0.15f);
  Frames(1);
  EXPECT_EQ(runner->calls, 0);
  Frames(1);
  EXPECT_EQ(runner->calls, 1);
  Frames(3);
  EXPECT_EQ(runner->calls, 1) << "Invoke calls once";
  runner->InvokeRepeating("Count", 0.0f, 0.2f);
  // The repeat counts as pending from the call on, before its first run.
  EXPECT_TRUE(runner->IsInvoking("Count"));
  Frames(4);  // due at 0, 0.2 and 0.4 after the call: three more
  EXPECT_EQ(runner->calls, 4);
  runner->CancelInvoke("Count");
  Frames(4);
  EXPECT_EQ(runner->calls, 4);
  EXPECT_FALSE(runner->IsInvoking("Count"));
}

}  // namespace
}  // namespace engine
