/*
 * Drives Input the way a frame loop would: push events, call BeginFrame, then check what the
 * queries report. Most cases go through Frame(), and an empty Frame({}) stands for a frame without
 * input, which shows that edges last one frame only. The state outlives a single test, so the
 * fixture resets it on both sides of each one. The cases cover pointers, touches, keys, focus
 * listeners and the limit on pointers.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // Reset also drops listeners. Those added below capture locals of their test by reference, so
  // they must not outlive it.
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }

  // Pushes the events and runs one frame's BeginFrame.
  static void Frame(std::initializer_list<InputEvent> events) {
    for (const InputEvent& e : events) Input::Push(e);
    Input::BeginFrame();
  }
};

// The expected answers of the three button queries for one pointer in one frame.
struct PointerFrame {
  bool down, held, up;
};

// `when` names the step in the failure message, as a test calls this for several frames.
void ExpectPointer(int id, PointerFrame f, const char* when) {
  EXPECT_EQ(Input::GetMouseButtonDown(id), f.down) << when;
  EXPECT_EQ(Input::GetMouseButton(id), f.held) << when;
  EXPECT_EQ(Input::GetMouseButtonUp(id), f.up) << when;
}

TEST_F(InputTest, PressDragReleaseOverSeveralFrames) {
  Frame({InputEvent::PointerDown(0, {100, 200})});
  ExpectPointer(0, {true, true, false}, "press");
  EXPECT_EQ(Input::mousePosition(), glm::vec3(100, 200, 0));
  EXPECT_TRUE(Input::anyKeyDown());

  // Two moves in one frame: the later one decides the position.
  Frame({InputEvent::PointerMove(0, {120, 180}), InputEvent::PointerMove(0, {140, 160})});
  ExpectPointer(0, {false, true, false}, "drag");
  EXPECT_EQ(Input::mousePosition(), glm::vec3(140, 160, 0));
  EXPECT_FALSE(Input::anyKeyDown());

  // The slot survives the frame of the release, so the position of the release can still be read.
  Frame({InputEvent::PointerUp(0, {150, 150})});
  ExpectPointer(0, {false, false, true}, "release");
  glm::vec2 at;
  ASSERT_TRUE(Input::GetPointerPosition(0, at));
  EXPECT_EQ(at, glm::vec2(150, 150));

  // With no events, BeginFrame masks the leftover kUp away, which frees the slot; the position
  // lookup then fails.
  Frame({});
  ExpectPointer(0, {false, false, false}, "after");
  EXPECT_FALSE(Input::GetPointerPosition(0, at));
}

// Held is true on the frame of the tap although the pointer is already up at its end, because
// GetMouseButton also accepts the down edge.
TEST_F(InputTest, APressAndReleaseInOneFrameAreBothSeen) {
  Frame({InputEvent::PointerDown(0, {1, 1}), InputEvent::PointerUp(0, {2, 2})});
  ExpectPointer(0, {true, true, true}, "tap");
  Frame({});
  ExpectPointer(0, {false, false, false}, "after tap");
}

TEST_F(InputTest, UnmatchedEventsDoNotInventPresses) {
  // The second event is a touch of pointer 3, so it must not replace the (5, 5) left by pointer 0,
  // even though it comes later.
  Frame({InputEvent::PointerUp(0, {5, 5}), InputEvent::PointerMove(3, {9, 9}, PointerSource::Touch)});
  ExpectPointer(0, {false, false, false}, "release without press");
  ExpectPointer(3, {false, false, false}, "move without press");
  EXPECT_EQ(Input::mousePosition(), glm::vec3(5, 5, 0));  // the mouse moved all the same
}

TEST_F(InputTest, FramesSeeTheirEventsInOrder) {
  const std::vector<InputEvent> events = {InputEvent::PointerDown(0, {1, 2}), InputEvent::KeyDown(Key::Escape),
                                          InputEvent::PointerMove(0, {3, 4}), InputEvent::FocusLost()};
  for (const InputEvent& e : events) Input::Push(e);
  Input::BeginFrame();
  EXPECT_EQ(std::vector<InputEvent>(Input::FrameEvents().begin(), Input::FrameEvents().end()), events);
  // Nothing was pushed since, so the second frame must not show the first one's events again.
  Input::BeginFrame();
  EXPECT_TRUE(Input::FrameEvents().empty());
}

TEST_F(InputTest, TouchPointersAreCountedAndTrackedSeparately) {
  Frame({InputEvent::PointerDown(0, {10, 10}, PointerSource::Touch),
         InputEvent::PointerDown(5, {50, 50}, PointerSource::Touch)});
  EXPECT_EQ(Input::touchCount(), 2);
  // Pointer 0 lifts while pointer 5 moves, so each event must reach the slot with its own id.
  Frame({InputEvent::PointerMove(5, {60, 60}, PointerSource::Touch), InputEvent::PointerUp(0, {10, 10}, PointerSource::Touch)});
  glm::vec2 at;
  ASSERT_TRUE(Input::GetPointerPosition(5, at));
  EXPECT_EQ(at, glm::vec2(60, 60));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(10, 10, 0)) << "only pointer 0 moves the mouse position";
  EXPECT_EQ(Input::touchCount(), 2) << "a finger lifted this frame still counts";
  // Finger 0's slot is freed now; finger 5 is still held and is the one counted.
  Frame({});
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, BackKeyIsEscapeAndRepeatsDoNotPressAgain) {
  EXPECT_EQ(Key::Back, Key::Escape);
  Frame({InputEvent::KeyDown(Key::Escape)});
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  // The key is still held from the frame before, so neither repeat sets the down edge again.
  Frame({InputEvent::KeyDown(Key::Escape), InputEvent::KeyDown(Key::Escape)});  // auto-repeat
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  Frame({InputEvent::KeyUp(Key::Escape)});
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  // Unknown is 0 and Count equals kKeyCount, the values just outside the valid range at each end.
  Frame({InputEvent::KeyDown(Key::Unknown), InputEvent::KeyDown(Key::Count)});
  EXPECT_FALSE(Input::anyKeyDown()) << "keys that are not keys are ignored";
}

TEST_F(InputTest, LosingFocusReleasesHeldKeysAndTellsListenersInOrder) {
  std::vector<std::string> heard;
  const int first = Input::AddFocusListener([&](bool f) { heard.push_back(f ? "A gained" : "A lost"); });
  Input::AddFocusListener([&](bool f) { heard.push_back(f ? "B gained" : "B lost"); });
  // The key and the pointer are both held when focus goes, to show that only the key is released.
  Frame({InputEvent::KeyDown(Key::Space), InputEvent::PointerDown(0, {1, 1})});
  EXPECT_TRUE(Input::hasFocus());

  Frame({InputEvent::FocusLost()});
  EXPECT_FALSE(Input::hasFocus());
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_TRUE(Input::GetMouseButton(0)) << "the pointer's release still arrives";
  EXPECT_EQ(heard, (std::vector<std::string>{"A lost", "B lost"}));

  // Removed between frames: the entry is emptied at once, so the first listener hears none of the
  // next three events, although its entry is erased only at the end of that frame.
  Input::RemoveFocusListener(first);
  Frame({InputEvent::FocusGained(), InputEvent::FocusLost(), InputEvent::FocusGained()});
  EXPECT_TRUE(Input::hasFocus());
  EXPECT_EQ(heard, (std::vector<std::string>{"A lost", "B lost", "B gained", "B lost", "B gained"}));
}

TEST_F(InputTest, AListenerMayRemoveItselfAndAddAnother) {
  int calls = 0;
  int added = 0;
  // Declared before the listener, which captures it by reference: the id is known only once
  // AddFocusListener returns, and the listener reads it later, when called.
  int self = 0;
  self = Input::AddFocusListener([&](bool) {
    ++calls;
    Input::RemoveFocusListener(self);
    Input::AddFocusListener([&](bool) { ++added; });
  });
  // The list holds one listener when the event starts, so the loop ends before the one added at
  // index 1.
  Frame({InputEvent::FocusLost()});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(added, 0) << "a listener added during an event waits for the next one";
  // The first listener's entry is gone by now, so only the added one is called.
  Frame({InputEvent::FocusGained()});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(added, 1);
}

TEST_F(InputTest, ExtraFingersBeyondTheLimitAreIgnored) {
  // Ids 0 to 15 fill the 16 slots and 16 to 19 find none, so pointer 19 reports no press.
  for (int id = 0; id < 20; ++id) Input::Push(InputEvent::PointerDown(id, {0, 0}, PointerSource::Touch));
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 16);
  EXPECT_FALSE(Input::GetMouseButtonDown(19));
}

}  // namespace
}  // namespace engine
